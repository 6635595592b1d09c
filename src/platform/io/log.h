#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace varnel {

/// Where the error lines and the debug lines go.
class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  /// Writes to standard error.
  Log();
  explicit Log(Sink sink) : sink_(std::move(sink)) {}

  bool tracing = false;

  /// Writes "error: " and the message as one line, whatever the message holds.
  void error(std::string_view message) const;
  /// Writes the pieces as one debug line, while tracing.
  void trace(std::string_view label, std::string_view value = {}) const;

 private:
  Sink sink_;
};

}  // namespace varnel
