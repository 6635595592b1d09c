/*
 * Confines the calling process step by step, and throws at the first step that the kernel refuses.
 * The system call filter comes last, because closing descriptors, prctl and setrlimit are not on
 * its list and would fail once it is loaded.
 */
#include "platform/decoding/process_lock.h"

#include <cerrno>
#include <csignal>
#include <memory>
#include <system_error>

#include <linux/close_range.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/decoding/under_sanitizer.h"

namespace varnel {
namespace {

// Takes both ways of reporting failure: -1 leaves the cause in errno, while libseccomp returns the
// negated error, so -22 is thrown as error 22.
void orFail(int result, const char* what) {
  if (result != 0) throw std::system_error(result < 0 && result != -1 ? -result : errno, std::system_category(), what);
}

// The soft and the hard limit are equal, so an unprivileged process cannot raise its bound again.
void limit(int resource, std::uint64_t most, const char* what) {
  const rlimit bound{most, most};
  orFail(setrlimit(resource, &bound), what);
}

#if !defined(VARNEL_UNDER_SANITIZER)
using Filter = std::unique_ptr<void, decltype(&seccomp_release)>;

/// Reading the game's requests and answering them; writing to standard output and error, which lead nowhere; memory,
/// never executable; the end.
void allowOnlyDecoding() {
  const Filter filter(seccomp_init(SCMP_ACT_ERRNO(EPERM)), seccomp_release);
  if (!filter) throw std::system_error(ENOMEM, std::system_category(), "seccomp_init");
  scmp_filter_ctx context = filter.get();
  const auto allow = [&](int call, auto... conditions) {
    orFail(seccomp_rule_add(context, SCMP_ACT_ALLOW, call, sizeof...(conditions), conditions...), "seccomp_rule_add");
  };
  const auto onDescriptor = [](unsigned descriptor) { return scmp_arg_cmp{0, SCMP_CMP_EQ, descriptor, 0}; };
  // Argument 2 is the protection in both mmap and mprotect: reading with writing passes, and
  // anything with PROT_EXEC fails with EPERM.
  const scmp_arg_cmp notExecutable{2, SCMP_CMP_MASKED_EQ, PROT_EXEC, 0};

  // Requests and answers share standard input, so it is written to as well.
  for (const int call : {SCMP_SYS(read), SCMP_SYS(recvfrom), SCMP_SYS(sendto), SCMP_SYS(write)}) {
    allow(call, onDescriptor(STDIN_FILENO));
  }
  for (const unsigned descriptor : {STDOUT_FILENO, STDERR_FILENO}) {
    allow(SCMP_SYS(write), onDescriptor(descriptor));
    allow(SCMP_SYS(writev), onDescriptor(descriptor));
  }
  allow(SCMP_SYS(mmap), notExecutable);
  allow(SCMP_SYS(mprotect), notExecutable);
  for (const int call : {SCMP_SYS(munmap), SCMP_SYS(mremap), SCMP_SYS(brk), SCMP_SYS(madvise), SCMP_SYS(futex),
                         SCMP_SYS(clock_gettime), SCMP_SYS(rt_sigreturn), SCMP_SYS(exit), SCMP_SYS(exit_group)}) {
    allow(call);
  }
  // The rules bind only from here on, and stay in the kernel after the context is released.
  orFail(seccomp_load(context), "seccomp_load");
}
#endif

}  // namespace

void lockDecoderProcess([[maybe_unused]] DecoderRole role) {
  orFail(static_cast<int>(syscall(SYS_close_range, STDERR_FILENO + 1, ~0U, 0)), "close_range");
  orFail(prctl(PR_SET_PDEATHSIG, SIGKILL), "prctl");
  limit(RLIMIT_CORE, 0, "setrlimit");
#if !defined(VARNEL_UNDER_SANITIZER)
  limit(RLIMIT_AS, addressSpaceOf(role), "setrlimit");
  allowOnlyDecoding();
#endif
}

}  // namespace varnel
