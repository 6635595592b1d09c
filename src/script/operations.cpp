/*
 * Checks a statement's shape and sees that its faults end up on one log line. `Arguments::fault`
 * and `trailingFault` word the faults; `ArgumentsCheck` leaves one with the script while the
 * handler runs, where an error line for the same statement picks it up. What is still held when
 * the check ends is logged by the destructor.
 */
#include "script/operations.h"

#include <fmt/format.h>

#include "engine/core/v_string.h"
#include "platform/display/utf8.h"
#include "script/v_script.h"

namespace varnel {
namespace {

std::string countOf(std::size_t count) { return count == 1 ? "1 argument" : fmt::format("{} arguments", count); }

std::string rangeOf(const Arguments& arguments) {
  // Comes first, since `kAny` is the largest number there is and would be printed. The other forms
  // read "1 argument", "1 or 2 arguments" and "2 to 4 arguments".
  if (arguments.most == Arguments::kAny) return fmt::format("at least {}", countOf(arguments.fewest));
  if (arguments.fewest == arguments.most) return countOf(arguments.most);
  return fmt::format("{} {} {} arguments", arguments.fewest, arguments.most == arguments.fewest + 1 ? "or" : "to",
                     arguments.most);
}

/// How much of the text after a statement its line quotes.
constexpr std::size_t kQuotedTrail = 60;

}  // namespace

std::optional<std::string> Arguments::fault(const Statement& statement) const {
  // Blanks alone between the brackets are no argument either, though the statement keeps them as its text.
  const bool noArgument = statement.givesNoArgument();
  // "f()" has one empty argument. It counts as none for an operation that may take 0, and as one
  // for an operation that takes 1, which therefore accepts it.
  const std::size_t given = noArgument && fewest == 0 ? 0 : statement.arguments.size();
  if (given < fewest) {
    return fmt::format("too few arguments: it takes {}, and has {}", rangeOf(*this),
                       noArgument ? "none" : std::to_string(given));
  }
  // A comma in a text is the usual cause, since nothing quotes one.
  if (given > most) {
    return fmt::format("too many arguments: it takes {}, and has {}{}", rangeOf(*this), given,
                       VString::contains(statement.argumentText, ",") ? ", as every comma starts one" : "");
  }
  return std::nullopt;
}

std::optional<std::string> trailingFault(const Statement& statement) {
  if (statement.trailing.empty()) return std::nullopt;
  return fmt::format("\"{}\" after its closing bracket is not read; a \";\" may be missing",
                     shortened(statement.trailing, kQuotedTrail));
}

void reportArguments(VScript& script, const Statement& statement, Arguments arguments) {
  if (const auto fault = arguments.fault(statement)) script.skipOnce(statement, *fault);
}

ArgumentsCheck::ArgumentsCheck(VScript& script, const Statement& statement, Arguments arguments)
    : script_(script), statement_(statement) {
  if (auto fault = arguments.fault(statement)) script_.holdFault(statement, std::move(*fault));
}

ArgumentsCheck::ArgumentsCheck(VScript& script, const Statement& statement, std::optional<std::string> fault)
    : script_(script), statement_(statement) {
  if (fault) script_.holdFault(statement, std::move(*fault));
}

std::optional<std::string> ArgumentsCheck::postpone() const { return script_.takeHeldFault(statement_); }

ArgumentsCheck::~ArgumentsCheck() {
  // Checks of one statement can nest, and share the held fault: the inner one reports it, and the
  // outer one then finds nothing.
  if (const auto fault = script_.takeHeldFault(statement_)) script_.skipOnce(statement_, *fault);
}

}  // namespace varnel
