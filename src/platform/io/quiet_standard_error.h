#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace varnel {

/// While it lives, whatever is written to standard error is lost. Decoders and sound libraries write their complaints
/// straight there, where only our own error lines belong.
class QuietStandardError {
 public:
  QuietStandardError() {
    if (original_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  ~QuietStandardError() {
    if (original_ < 0) return;
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

 private:
  const int original_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace varnel
