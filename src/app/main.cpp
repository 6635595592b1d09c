/*
 * Runs one game under a desktop host. The host is declared before the application because the
 * application's destructor still calls it, and tracing is set before loading begins.
 */
#include "app/options.h"
#include "platform/host/desktop_host.h"

int main(int argc, char** argv) {
  using namespace varnel;

  Options options("varnel", "Plays a turn-based tactics game from its folder of scripts, tables and pictures.");
  bool fullscreen = false;
  options.parser().add_flag("--fullscreen", fullscreen, "Fill the screen");

  return options.run(argc, argv, [&](const Launch& launch) {
    DesktopHost host(fullscreen);
    host.log.tracing = options.trace();
    const Application application(host, launch);
    host.run();
    return 0;
  });
}
