/*
 * Turns unsigned numbers and counted texts into bytes, highest byte first, and back; every read
 * passes one bounds check.
 */
#include "platform/io/big_endian.h"

#include <limits>

#include <fmt/format.h>

#include "platform/io/data_error.h"

namespace varnel {
namespace {

std::uint32_t valueOf(std::string_view bytes) {
  std::uint32_t value = 0;
  // Without the cast, a byte of 0xFF would widen to -1 where char is signed, and set all the
  // higher bits.
  for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

// With a size of 2, 258 is shifted by 8, then by 0, which appends 1 and 2.
void appendValue(std::string& bytes, std::uint32_t value, int size) {
  while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
}

}  // namespace

std::uint8_t ByteReader::readU8() { return static_cast<std::uint8_t>(valueOf(readBytes(1))); }

std::uint16_t ByteReader::readU16() { return static_cast<std::uint16_t>(valueOf(readBytes(2))); }

std::uint32_t ByteReader::readU32() { return valueOf(readBytes(4)); }

std::string_view ByteReader::readBytes(std::size_t count) {
  if (count > rest_.size()) throw DataError("the data is cut short");
  const std::string_view bytes = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return bytes;
}

// When the bytes fall short of the count, the count itself has already been taken.
std::string_view ByteReader::readRecord() { return readBytes(readU16()); }

void appendU32(std::string& bytes, std::uint32_t value) { appendValue(bytes, value, 4); }

void appendRecord(std::string& bytes, std::string_view text) {
  // Checked before anything is appended, so a refused text leaves `bytes` as it was.
  if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
    throw DataError(fmt::format("a text of {} bytes is too long for a record", text.size()));
  }
  appendValue(bytes, static_cast<std::uint32_t>(text.size()), 2);
  bytes += text;
}

}  // namespace varnel
