#pragma once

#include <cstdint>

namespace varnel {

/// What the decoder process may take of the address space, its libraries' code included.
constexpr std::uint64_t kDecoderAddressSpace = std::uint64_t{512} << 20;

/// Locks the calling process before it reads a byte of a file: it keeps only its standard descriptors, may map no more
/// than `kDecoderAddressSpace`, writes no core file, ends with its parent, and from then on can make no system call
/// but reading and writing those descriptors, managing its memory, and exiting; any other fails. Under the address
/// sanitizer, whose shadow memory needs the address space and whose reports need files, only the first of these
/// holds. Throws `std::system_error` when the kernel refuses.
void lockDecoderProcess();

}  // namespace varnel
