#include "app/application.h"

#include <fmt/format.h>

namespace varnel {

Application::Application(Host& host, const Launch& launch)
    : global_(host, GameFolder(launch.game)),
      document_(host.stage().add<Wendrath>(host, launch.storage)),
      script_(global_, document_, router_, launch.parameters),
      state_(script_, *document_, screens_) {
  global_.manager.weighCallbacksBy([this] { return script_.statementsRun(); });
  // Functions outlive the main script, so the error lines of those that run after its end still name it.
  script_.runNested(std::string(kMainScript), fmt::format("Load.script({});", kMainScript));
}

// Loads and listeners that the host still holds refer to what is about to go, so it must run none of them.
Application::~Application() {
  global_.host.exit();
  global_.stage.removeChild(*document_);
}

}  // namespace varnel
