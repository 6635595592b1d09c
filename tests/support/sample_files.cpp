/*
 * Builds small valid PNG and WAV files in memory, and reads fixtures and byte sources whole.
 */
#include "support/sample_files.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/io/big_endian.h"
#include "platform/io/files.h"
#include "platform/io/zlib_stream.h"

namespace varnel {
namespace {

using namespace std::string_literals;

std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = ~0U;
  for (const char byte : bytes) {
    // A plain char may be negative, and widening it would flip the upper bits of the sum.
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

// The length counts the content alone, but the checksum covers the type as well.
std::string chunk(const std::string& type, const std::string& content) {
  std::string bytes;
  appendU32(bytes, content.size());
  bytes += type + content;
  appendU32(bytes, crc32(type + content));
  return bytes;
}

}  // namespace

std::string pngFile(int width, int height, Argb fill) {
  std::string header;
  appendU32(header, width);
  appendU32(header, height);
  header += "\x08\x06\0\0\0"s;  // Eight bits each of red, green, blue and alpha.

  // Every PNG row starts with a filter byte, and 0 means that the row is stored unfiltered.
  std::string row(1, '\0');
  // Moves alpha from the front to the back: 0xFF997744 becomes 0x997744FF.
  for (int x = 0; x < width; ++x) appendU32(row, fill << 8 | fill >> 24);
  std::string rows;
  for (int y = 0; y < height; ++y) rows += row;
  return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("IDAT", deflated(rows)) + chunk("IEND", "");
}

std::string wavFile() {
  // The s suffix keeps the zero bytes, at which a plain literal would be cut off.
  return "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xAC\0\0\2\0\x10\0data\4\0\0\0\0\0\0\0"s;
}

std::string fixture(std::string_view path) { return readFile(std::filesystem::path(VARNEL_FIXTURES) / path); }

std::string bytesOf(const ByteSource& source) {
  std::string bytes(source.size(), '\0');
  // Shrinks the text to what was really read.
  bytes.resize(source.read(0, bytes));
  return bytes;
}

}  // namespace varnel
