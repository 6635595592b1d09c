/*
 * Checks the big-endian reader and record writer, then the zlib reader, mostly against bytes
 * written out by hand, so that a mistake shared by writer and reader would still show. Input that
 * is cut short, damaged or too large has to end in a DataError.
 */
#include <string>

#include <gmock/gmock.h>

#include "platform/io/big_endian.h"
#include "platform/io/zlib_stream.h"
#include "support/data_failure.h"

namespace varnel {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

TEST(BigEndian, FieldsAreReadMostSignificantByteFirst) {
  // The s suffix keeps the zero byte, at which a plain literal would end. The record is a length
  // of two bytes, 0 and 2, then "ok".
  const std::string bytes = "\xFF\x80\x01\xDE\xAD\xBE\xEF\0\2ok"s;
  ByteReader reader(bytes);
  EXPECT_EQ(reader.readU8(), 0xFF);
  EXPECT_EQ(reader.readU16(), 0x8001);
  EXPECT_EQ(reader.readU32(), 0xDEADBEEF);
  EXPECT_EQ(reader.readRecord(), "ok");
  EXPECT_TRUE(reader.atEnd());
}

TEST(BigEndian, NoReadPassesTheEnd) {
  EXPECT_THROW(ByteReader("").readU8(), DataError);
  EXPECT_THROW(ByteReader("abc").readU32(), DataError);
  // The first two bytes, 0x6162, promise 24,930 more, and one is left.
  EXPECT_THROW(ByteReader("abc").readRecord(), DataError);
  EXPECT_THROW(ByteReader("abc").readBytes(std::string::npos), DataError);
}

TEST(BigEndian, ARecordHoldsAtMost65535Bytes) {
  std::string bytes;
  appendRecord(bytes, std::string(65535, 'x'));
  EXPECT_EQ(bytes.substr(0, 3), "\xFF\xFFx");
  EXPECT_THROW(appendRecord(bytes, std::string(65536, 'x')), DataError);
  // Two bytes of length and 65,535 of content: the refused record has added nothing.
  EXPECT_EQ(bytes.size(), 65537);
}

const std::string kHelloStream = "\x78\x9C\xCB\x48\xCD\xC9\xC9\x07\0\x06\x2C\x02\x15"s;

TEST(Zlib, ReadsStreamsOfOtherWriters) {
  EXPECT_EQ(Inflated(kHelloStream).bytes(), "hello");
  EXPECT_EQ(Inflated("\x78\x9C\x03\0\0\0\0\x01"s).bytes(), "");
}

TEST(Zlib, TheMostCompressibleContentStillFits) {
  const std::string zeros(8 << 20, '\0');
  EXPECT_TRUE(Inflated(deflated(zeros)).bytes() == zeros);
}

TEST(Zlib, ADamagedStreamIsRefused) {
  // The longest prefix lacks just the last byte of the checksum.
  for (std::size_t length = 0; length < kHelloStream.size(); ++length) {
    EXPECT_THROW(Inflated(kHelloStream.substr(0, length)), DataError) << length;
  }
  std::string wrongCheck = kHelloStream;
  ++wrongCheck.back();
  // Braces, since parentheses would declare a new variable named wrongCheck.
  EXPECT_THROW(Inflated{wrongCheck}, DataError);
}

TEST(Zlib, AStreamThatInflatesToAnAbsurdSizeIsRefused) {
  // After a first byte, each thirteen bytes hold eight copies of the 258 bytes before them.
  std::string stream = "\x78\x9C\x63\x18"s;
  // Each run gives 8 × 258 = 2,064 bytes, so 300,000 of them come to some 619 million.
  for (int run = 0; run < 300'000; ++run) stream += "\x05\xA3\x60\x14\x8C\x82\x51\x30\x0A\x46\xC1\x28\x18";
  EXPECT_THAT(failureOf([&] { Inflated{stream}; }), HasSubstr("absurd size"));
}

}  // namespace
}  // namespace varnel
