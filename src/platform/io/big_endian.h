#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace varnel {

/// Reads big-endian fields from bytes that outlive it. A read that would pass the end throws `DataError`.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  bool atEnd() const { return rest_.empty(); }
  std::uint8_t readU8();
  std::uint16_t readU16();
  std::uint32_t readU32();
  std::string_view readBytes(std::size_t count);
  /// A 16-bit byte count, then that many bytes.
  std::string_view readRecord();

 private:
  std::string_view rest_;
};

void appendU32(std::string& bytes, std::uint32_t value);
/// Throws `DataError` for a text of more than 65,535 bytes.
void appendRecord(std::string& bytes, std::string_view text);

}  // namespace varnel
