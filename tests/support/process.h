#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "support/temp_folder.h"

namespace varnel {

/// Another program, running beside the test. If it outlives this object it is told to end.
class Process {
 public:
  /// The program and its arguments, after any changes to the environment as `env` takes them.
  using Command = std::vector<std::string>;

  explicit Process(Command command, std::string_view input = {});
  /// Tells it to end, and kills it if it has not within a few seconds: a frozen program would hold up the tests.
  ~Process();

  pid_t id() const { return id_; }
  /// Waits for its end. A death by a signal gives 128 and the signal's number.
  int status();
  /// Its status, if it ends within the time allowed.
  std::optional<int> statusWithin(std::chrono::milliseconds allowed);
  /// Waits for its end, and gives the most memory it held at once, in bytes.
  long long peakMemory();
  /// Waits for its end, looking in on it meanwhile, and gives the most memory that it held at once added to the most
  /// that its decoder processes of each role held, across all their lifetimes: no less than they held together at any
  /// moment. A child counts from the moment it runs the decoder program.
  long long peakMemoryWithDecoders();
  /// Asks it to end, as the desktop does when its user logs out.
  void terminate() const;
  /// Whether it has not ended yet; does not wait.
  bool running() const;
  /// Its children that run the decoder program, as they are now.
  std::vector<pid_t> decoders() const;

  /// What it has written so far.
  std::string output() const;
  std::string errors() const;

 private:
  TempFolder streams_;
  pid_t id_ = 0;
  std::optional<int> status_;
  long long peakMemory_ = 0;
};

/// Whether the process has ended, though no one may have reaped it yet.
bool hasEnded(pid_t process);

}  // namespace varnel
