#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/v_string.h"
#include "script/statement.h"

namespace varnel {

class VScript;

/// How many arguments an operation takes. Empty parentheses, or blanks alone between them, give one argument, which
/// stands for none where an operation may take none.
struct Arguments {
  static constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

  std::size_t fewest = 0;
  std::size_t most = fewest;

  /// Why the statement's count is wrong, if it is.
  std::optional<std::string> fault(const Statement& statement) const;
};

/// Why text follows the statement's closing bracket, if it does: nothing reads it.
std::optional<std::string> trailingFault(const Statement& statement);

/// Writes the line about a statement that gives too few or too many arguments, once for each statement; the script
/// goes on as it would without it.
void reportArguments(VScript& script, const Statement& statement, Arguments arguments);

/// The same, for the time that a handler works on the statement: a fault that the handler reports meanwhile joins the
/// same line, so that a statement gets one.
class ArgumentsCheck {
 public:
  ArgumentsCheck(VScript& script, const Statement& statement, Arguments arguments);
  /// Goes on with a fault that `postpone` took along, for checks of the statement that come later.
  ArgumentsCheck(VScript& script, const Statement& statement, std::optional<std::string> fault);
  ~ArgumentsCheck();
  ArgumentsCheck(const ArgumentsCheck&) = delete;
  ArgumentsCheck& operator=(const ArgumentsCheck&) = delete;

  /// Takes the fault along, when the statement's other checks wait for something: none is reported here then.
  std::optional<std::string> postpone() const;

 private:
  VScript& script_;
  const Statement& statement_;
};

/// The statements that a block's reader takes itself, by operation, with the arguments that each takes.
class BlockForms {
 public:
  BlockForms(std::initializer_list<std::pair<const std::string_view, Arguments>> forms) : forms_(forms) {}

  /// Any number for a statement that the block passes over.
  Arguments of(const Statement& statement) const {
    const auto found = forms_.find(statement.operation);
    return found == forms_.end() ? Arguments{0, Arguments::kAny} : found->second;
  }

 private:
  std::unordered_map<std::string_view, Arguments> forms_;
};

/// The interpreter that a family's handlers work for.
inline VScript& scriptOf(VScript& script) { return script; }

/// The operations of one command family, by name, each with the arguments it takes. `Context` is what its handlers
/// work on, and can `halt` the script.
template <class Context>
class OperationsOn {
 public:
  using Handler = Flow (*)(Context&, const Statement&);
  struct Operation {
    std::string_view name;
    Handler handler;
    /// Any number for an entry that passes the statement on to another table.
    Arguments arguments{0, Arguments::kAny};
  };

  OperationsOn(std::initializer_list<Operation> operations) {
    for (const Operation& operation : operations) operations_.emplace(operation.name, operation);
  }

  /// The statement's operation, for a family that finds its handler's target first. The caller checks its arguments
  /// while the handler runs (`ArgumentsCheck`), so that a fault the handler meets joins the same line.
  const Operation* find(const Statement& statement) const { return lookUp(statement.operation); }

  /// For a table of families, whose entries take any arguments.
  Handler handlerOf(std::string_view name) const {
    const Operation* found = lookUp(name);
    return found ? found->handler : nullptr;
  }

  /// An unknown operation is reported, and halts.
  Flow run(Context& context, const Statement& statement) const {
    return run(lookUp(statement.operation), context, statement);
  }
  /// For the families that allow blanks before the parenthesis.
  Flow runTrimmed(Context& context, const Statement& statement) const {
    return run(lookUp(VString::trim(statement.operation)), context, statement);
  }

 private:
  const Operation* lookUp(std::string_view operation) const {
    const auto found = operations_.find(operation);
    return found == operations_.end() ? nullptr : &found->second;
  }

  static Flow run(const Operation* operation, Context& context, const Statement& statement) {
    if (!operation) return context.halt(statement, "no such operation");
    const ArgumentsCheck check(scriptOf(context), statement, operation->arguments);
    return operation->handler(context, statement);
  }

  std::unordered_map<std::string_view, Operation> operations_;
};

using Operations = OperationsOn<VScript>;

}  // namespace varnel
