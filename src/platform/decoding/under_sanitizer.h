#pragma once

// VARNEL_UNDER_THREAD_SANITIZER is defined in a build under the thread sanitizer, and VARNEL_UNDER_SANITIZER in one
// under it or the address sanitizer. Their runtimes map shadow memory across the address space and write their reports
// to files, so the decoder process is not locked there, and neither the memory nor the time that a program takes is
// what it is in a release build.
#if defined(__SANITIZE_THREAD__)
#define VARNEL_UNDER_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VARNEL_UNDER_THREAD_SANITIZER 1
#endif
#endif

#if defined(VARNEL_UNDER_THREAD_SANITIZER) || defined(__SANITIZE_ADDRESS__)
#define VARNEL_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNEL_UNDER_SANITIZER 1
#endif
#endif
