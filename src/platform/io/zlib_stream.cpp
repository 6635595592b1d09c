#include "platform/io/zlib_stream.h"

#include <algorithm>
#include <memory>

#include <libdeflate.h>
#include <sys/mman.h>

#include "platform/io/data_error.h"

namespace varnel {
namespace {

constexpr std::size_t kLargestContent = 512UL << 20;
/// No byte of a deflate stream gives more than so many.
constexpr std::size_t kBestRatio = 1032;
constexpr int kCompressionLevel = 6;
constexpr std::size_t kHugePage = 2UL << 20;

/// Faulting a large buffer in by small pages takes longer than inflating into it. Its start keeps small pages, so that
/// a small content stays cheap.
void preferHugePages(char* buffer, std::size_t size) {
  if (size <= kHugePage) return;
  void* start = buffer + kHugePage;
  size -= kHugePage;
  if (std::align(kHugePage, kHugePage, start, size)) madvise(start, size - size % kHugePage, MADV_HUGEPAGE);
}

}  // namespace

// The stream does not say how long its content is. Pages that are never written cost nothing, so the buffer is as large
// as the content could be, and one pass does it.
Inflated::Inflated(std::string_view stream) {
  const std::size_t capacity = std::min(kLargestContent, stream.size() * kBestRatio + 1);
  buffer_ = std::make_unique_for_overwrite<char[]>(capacity);
  preferHugePages(buffer_.get(), capacity);

  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  const libdeflate_result result =
      libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), buffer_.get(), capacity, &size_);
  if (result == LIBDEFLATE_INSUFFICIENT_SPACE) throw DataError("it inflates to an absurd size");
  if (result != LIBDEFLATE_SUCCESS) throw DataError("it is not a whole zlib stream");
}

std::string deflated(std::string_view bytes) {
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> deflater(
      libdeflate_alloc_compressor(kCompressionLevel), libdeflate_free_compressor);
  std::string stream(libdeflate_zlib_compress_bound(deflater.get(), bytes.size()), '\0');
  stream.resize(libdeflate_zlib_compress(deflater.get(), bytes.data(), bytes.size(), stream.data(), stream.size()));
  return stream;
}

}  // namespace varnel
