#pragma once

#include <functional>
#include <string>

#include "platform/display/geometry.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace varnel {

/// Asks until `done` holds. Returns false if it has not after a long while.
bool eventually(const std::function<bool()>& done);

/// An X server of its own, whose screen can be read.
class VirtualDisplay {
 public:
  VirtualDisplay();

  /// Starts a program on this display.
  Process start(Process::Command command) const;
  /// Runs xdotool to its end.
  void xdotool(Process::Command arguments) const;
  Rgb pixel(int x, int y) const;

 private:
  TempFolder folder_;
  Process server_;
  std::string name_;
};

}  // namespace varnel
