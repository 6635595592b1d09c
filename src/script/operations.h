#pragma once

#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "engine/core/v_string.h"
#include "script/statement.h"

namespace varnel {

class VScript;

/// The operations of one command family, by name. `Context` is what its handlers work on, and can `halt` the script.
template <class Context>
class OperationsOn {
 public:
  using Handler = Flow (*)(Context&, const Statement&);

  OperationsOn(std::initializer_list<std::pair<const std::string_view, Handler>> handlers) : handlers_(handlers) {}

  Handler find(std::string_view operation) const {
    const auto found = handlers_.find(operation);
    return found == handlers_.end() ? nullptr : found->second;
  }

  /// An unknown operation is reported, and halts.
  Flow run(Context& context, const Statement& statement) const {
    return run(find(statement.operation), context, statement);
  }
  /// For the families that allow blanks before the parenthesis.
  Flow runTrimmed(Context& context, const Statement& statement) const {
    return run(find(VString::trim(statement.operation)), context, statement);
  }

 private:
  static Flow run(Handler handler, Context& context, const Statement& statement) {
    return handler ? handler(context, statement) : context.halt(statement, "no such operation");
  }

  std::unordered_map<std::string_view, Handler> handlers_;
};

using Operations = OperationsOn<VScript>;

}  // namespace varnel
