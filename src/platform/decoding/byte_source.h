#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace varnel {

/// The bytes of a file that a decoder reads a little at a time: in memory, on disk, or on the other side of a pipe.
class ByteSource {
 public:
  ByteSource() = default;
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;
  virtual ~ByteSource() = default;

  virtual std::uint64_t size() const = 0;
  /// Fills `into` from `offset` on, and gives how many bytes it filled: fewer only at the end. Throws `DataError`
  /// when the bytes cannot be had.
  virtual std::size_t read(std::uint64_t offset, std::span<char> into) const = 0;
  /// All the bytes where they lie, for a source that holds them in memory, so that they need not be copied to be
  /// sent; nothing for one that reads them from elsewhere.
  virtual std::optional<std::string_view> held() const { return std::nullopt; }
};

/// Bytes that someone else holds, for as long as this lives.
class MemoryBytes final : public ByteSource {
 public:
  explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}

  std::uint64_t size() const override { return bytes_.size(); }
  std::size_t read(std::uint64_t offset, std::span<char> into) const override {
    if (offset >= bytes_.size()) return 0;
    return bytes_.copy(into.data(), into.size(), static_cast<std::size_t>(offset));
  }
  std::optional<std::string_view> held() const override { return bytes_; }

 private:
  std::string_view bytes_;
};

/// Bytes of its own.
class HeldBytes final : public ByteSource {
 public:
  explicit HeldBytes(std::string bytes) : bytes_(std::move(bytes)) {}

  std::uint64_t size() const override { return bytes_.size(); }
  std::size_t read(std::uint64_t offset, std::span<char> into) const override {
    return MemoryBytes(bytes_).read(offset, into);
  }
  std::optional<std::string_view> held() const override { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace varnel
