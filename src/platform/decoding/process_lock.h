#pragma once

#include <cstdint>

namespace varnel {

/// Which files a decoder process decodes. Each kind has a process of its own, so that a sound that plays on cannot
/// hold memory that a picture needs.
enum class DecoderRole { Pictures, Sounds };

/// What a decoder process may take of the address space, its libraries' code included. A picture's decoder holds at
/// most a row and what the library keeps beside it; a sound's, a block and the decoder's state, which no valid sound
/// takes near that.
constexpr std::uint64_t addressSpaceOf(DecoderRole role) {
  return (role == DecoderRole::Pictures ? std::uint64_t{512} : std::uint64_t{128}) << 20;
}

/// The argument that names the role on the decoder program's command line.
constexpr const char* argumentOf(DecoderRole role) { return role == DecoderRole::Pictures ? "pictures" : "sounds"; }

/// Locks the calling process before it reads a byte of a file: it keeps only its standard descriptors, may map no more
/// than `addressSpaceOf(role)`, writes no core file, ends with its parent, and from then on can make no system call
/// but reading and writing those descriptors, managing its memory, and exiting; any other fails. Under the address or
/// the thread sanitizer, whose shadow memory needs the address space and whose reports need files, only the first
/// three hold. Throws `std::system_error` when the kernel refuses.
void lockDecoderProcess(DecoderRole role);

}  // namespace varnel
