#include "platform/display/decoded_budget.h"

#include <atomic>
#include <utility>

namespace varnel {
namespace {

/// The memory it guards is the process's, whichever game holds it; and since every share goes back with its memory,
/// a game that has ended leaves nothing here for the next.
std::atomic<std::uint64_t> heldBytes{0};

}  // namespace

DecodedBudget::Share::Share(Share&& other) noexcept : bytes_(std::exchange(other.bytes_, 0)) {}

DecodedBudget::Share& DecodedBudget::Share::operator=(Share&& other) noexcept {
  if (this != &other) {
    heldBytes -= bytes_;
    bytes_ = std::exchange(other.bytes_, 0);
  }
  return *this;
}

DecodedBudget::Share::~Share() { heldBytes -= bytes_; }

bool DecodedBudget::Share::grow(std::uint64_t bytes) {
  std::uint64_t before = heldBytes.load();
  do {
    if (bytes > kLimit - before) return false;
  } while (!heldBytes.compare_exchange_weak(before, before + bytes));
  bytes_ += bytes;
  return true;
}

std::uint64_t DecodedBudget::held() { return heldBytes.load(); }

std::string DecodedBudget::refusal(std::string_view what) {
  return std::string(what) + " would take the pictures and packs that the game holds at once past " +
         std::to_string(kLimit >> 20) + " MiB";
}

}  // namespace varnel
