#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/decoding/byte_source.h"
#include "platform/decoding/data_error.h"
#include "platform/decoding/picture_decoder.h"

// The readers of each picture format, for `decodePictureRows`, which chooses among them.
namespace varnel::pictures {

constexpr std::size_t kPixelSize = 4;

/// Reads a file from the start on, as each library's callbacks want it.
class SourceReader {
 public:
  explicit SourceReader(const ByteSource& file) : file_(file) {}

  /// Fills as much of `into` as there is, and gives how much.
  std::size_t read(std::span<char> into) {
    const std::size_t count = file_.read(at_, into);
    at_ += count;
    return count;
  }
  void skip(std::uint64_t count) { at_ += count; }

 private:
  const ByteSource& file_;
  std::uint64_t at_ = 0;
};

inline DataError damaged() { return DataError("the picture is damaged"); }
inline DataError absurdlyLarge() { return DataError("the picture is absurdly large"); }

/// Checks the size and hands it to the sink.
inline void begin(RowSink& sink, std::int64_t width, std::int64_t height) {
  if (!PictureLimits::allow(width, height)) throw absurdlyLarge();
  sink.begin(static_cast<int>(width), static_cast<int>(height));
}

void decodePng(const ByteSource& file, RowSink& sink);
void decodeJpeg(const ByteSource& file, RowSink& sink);
void decodeGif(const ByteSource& file, RowSink& sink);

}  // namespace varnel::pictures
