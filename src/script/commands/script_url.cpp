/*
 * Sends requests whose replies are run as scripts, and opens links. ScriptUrl::analysis finds the
 * operation and checks its arguments, then request opens a file wait, hands two callbacks to the
 * net and returns Wait. One of them later runs the reply as a nested script, or reports the
 * failure to the function set by Url.error, or halts. Both share the shortened statement and the
 * held count fault.
 */
#include "script/commands/script_url.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/loading/v_net.h"
#include "script/commands/command_helpers.h"
#include "script/commands/script_function.h"
#include "script/operations.h"

namespace varnel {
namespace {

FormVariables formOf(const Statement& statement) {
  FormVariables form;
  // Position 0 is the address, so the form starts at 1 and ends at the first argument that is
  // missing.
  for (std::size_t position = 1; statement.has(position); ++position) {
    // The added "=" ensures a second piece: "a=b" gives "a" and "b", and a bare "a" gives "a" with
    // an empty value.
    const std::vector<std::string> pair = VString::split(statement.argument(position) + "=", "=");
    form.emplace_back(pair[0], pair[1]);
  }
  return form;
}

template <INet::Method method>
Flow request(VScript& script, const Statement& statement) {
  const std::string& address = statement.argument(0);
  // The form may hold a password, and the line shows the address alone.
  const auto shown = [](const Statement& form) { return form.operation + "(" + form.argument(0) + ")"; };
  const auto asked =
      std::make_shared<const Statement>(shown(statement), statement.place, shown(Statement(statement.written)));
  // A wrong count waits for the outcome, to share a line with a failure.
  auto countFault = std::make_shared<std::optional<std::string>>(script.takeHeldFault(statement));
  const VScript::FileWait wait = script.awaitFile();
  const auto failed = [&script, wait, asked, countFault](const std::string& reason) {
    // A failure that comes after the script has left this wait is ignored.
    if (!script.awaits(wait)) return;
    // The exchange empties the shared fault while handing it over, so it is reported once at most.
    const ArgumentsCheck check(script, *asked, std::exchange(*countFault, std::nullopt));
    if (script.urlErrorFunction) {
      ScriptFunction::callBound(script, *script.urlErrorFunction, *asked, "the failed request");
    } else {
      script.halt(*asked, "the request failed: " + reason);
    }
  };
  const auto answered = [&script, wait, address, asked, countFault](INet::Reply reply) {
    if (!script.awaits(wait)) return;
    if (const auto fault = std::exchange(*countFault, std::nullopt)) script.skipOnce(*asked, *fault);
    // The reply holds a string because the request is run with TYPE_STRING; for another type
    // std::get would throw.
    script.runNested(address, std::get<std::string>(reply));
  };

  VNet& net = script.global.url();
  // The address, form and callbacks have to be set before run starts the request.
  net.setVariables(address, formOf(statement), failed, answered);
  net.run(method, INet::TYPE_STRING);
  return Flow::Wait;
}

Flow setErrorFunction(VScript& script, const Statement& statement) {
  // The function is looked up when a failure arrives, so it also serves requests that are already
  // under way, and stays until another is set.
  script.urlErrorFunction = statement.argument(0);
  return Flow::Continue;
}

Flow openLink(VScript& script, const Statement& statement) {
  script.global.host.openLink(addressAt(statement, 0));
  return Flow::Continue;
}

}  // namespace

Flow ScriptUrl::analysis(VScript& script, const Statement& statement) {
  static const Operations operations{
      {"Url.get", request<INet::Method::Get>, {1, Arguments::kAny}},
      {"Url.post", request<INet::Method::Post>, {1, Arguments::kAny}},
      {"Url.error", setErrorFunction, {1}},
      {"Url.goto", openLink, {2, 3}},
  };
  // This family passes over what it does not know, as a misspelling that the author is told of.
  const auto* operation = operations.find(statement);
  if (!operation) return script.skipOnce(statement, "no such operation, so it is passed over");
  // Made before the handler runs, because request takes over the fault of a wrong count.
  const ArgumentsCheck check(script, statement, operation->arguments);
  return operation->handler(script, statement);
}

}  // namespace varnel
