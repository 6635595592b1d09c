#pragma once

#include <istream>
#include <string>

#include "app/application.h"
#include "platform/host/virtual_host.h"

namespace varnel {

/// Plays a game on the virtual host, by steps that are written one to a line.
class Driver {
 public:
  Driver(VirtualHost& host, Application& application) : host_(host), application_(application) {}

  /// Returns false when a step has failed, which has then been reported.
  bool run(std::istream& steps);

 private:
  class Arguments;

  /// Throws `DataError` for a step that fails and has not said so itself.
  bool perform(const std::string& step, Arguments& arguments);
  std::string valueOf(const std::string& variable) const;
  void until(int frames, const std::string& wish);
  void printTexts() const;

  VirtualHost& host_;
  Application& application_;
};

}  // namespace varnel
