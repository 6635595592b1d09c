#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnel {

/// What the game holds at once: every bitmap (its pictures, and whatever is cut, mirrored or copied from them) and the
/// contents of its packs. A load that would take it past the limit is refused before the memory is asked for, so that
/// no file can take the machine's memory. Each holder keeps a `Share`, which goes back to the budget with the memory it
/// stands for.
class DecodedBudget {
 public:
  /// With the caps of the two decoder processes and the game's own memory, it keeps the whole under 1.4 GiB.
  static constexpr std::uint64_t kLimit = std::uint64_t{640} << 20;

  class Share {
   public:
    Share() = default;
    Share(Share&& other) noexcept;
    Share& operator=(Share&& other) noexcept;
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share();

    /// Takes `bytes` more, unless that would pass the limit; then it takes nothing and says so.
    [[nodiscard]] bool grow(std::uint64_t bytes);
    std::uint64_t bytes() const { return bytes_; }

   private:
    std::uint64_t bytes_ = 0;
  };

  /// All that the shares hold now.
  static std::uint64_t held();
  /// The reason for a refusal: "<what> would take the pictures and packs that the game holds at once past 640 MiB".
  static std::string refusal(std::string_view what);
};

}  // namespace varnel
