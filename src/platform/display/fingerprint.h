#pragma once

#include <atomic>
#include <bit>
#include <cstdint>

namespace varnel {

/// A digest of everything that decides how a part of the display list looks. While it stays the same, so does the look.
class Fingerprint {
 public:
  template <class... Values>
  void add(Values... values) {
    (mix(std::bit_cast<std::uint64_t>(static_cast<double>(values))), ...);
  }

  bool operator==(const Fingerprint&) const = default;

 private:
  void mix(std::uint64_t value) {
    state_ = (state_ ^ value) * 0x9E3779B97F4A7C15;
    state_ ^= state_ >> 29;
  }

  std::uint64_t state_ = 1;
};

/// A number that no other state of any picture, drawing or text has had.
inline std::uint64_t newRevision() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace varnel
