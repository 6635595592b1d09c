#pragma once

#include <functional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/application.h"

namespace varnel {

/// The command line that `varnel` and `varnel-drive` share.
class Options {
 public:
  Options(const std::string& program, const std::string& description);

  /// For the options that only one of the programs has.
  CLI::App& parser() { return parser_; }
  bool trace() const { return trace_; }

  /// Reads the command line and calls `play`, whose result is the program's status. Help, the version, a bad option, a
  /// folder that holds no game and whatever `play` throws are dealt with here.
  int run(int argc, char** argv, const std::function<int(const Launch&)>& play);

 private:
  Launch launch() const;

  CLI::App parser_;
  std::string game_;
  std::string storage_;
  std::vector<std::string> parameters_;
  bool trace_ = false;
};

}  // namespace varnel
