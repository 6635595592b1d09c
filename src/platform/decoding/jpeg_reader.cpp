#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <fmt/format.h>
// The library's header needs the standard ones before it.
#include <jerror.h>
#include <jpeglib.h>

#include "platform/decoding/picture_readers.h"

namespace varnel::pictures {
namespace {

/// What the library may hold beside a row: the whole picture's coefficients, for one stored in several scans.
constexpr long kMostLibraryBytes = 256L << 20;
/// Real files have about ten; a file of thousands of empty ones costs minutes for nothing.
constexpr int kMostScans = 100;

enum class Failure { None, Damaged, Memory, Scans, Unreadable };

/// The state that the library's callbacks share. The library reports a failure by a jump back to `decodeJpeg`, over
/// its own frames only: nothing between holds a destructor.
struct Decoder {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_source_mgr source{};
  jpeg_progress_mgr progress{};
  std::jmp_buf failed{};
  Failure failure = Failure::None;

  const ByteSource* file = nullptr;
  std::uint64_t at = 0;
  std::array<JOCTET, 1 << 16> buffer{};
};

Decoder& of(j_common_ptr info) { return *static_cast<Decoder*>(info->client_data); }

[[noreturn]] void fail(j_common_ptr info, Failure failure) {
  Decoder& decoder = of(info);
  if (decoder.failure == Failure::None) decoder.failure = failure;
  std::longjmp(decoder.failed, 1);
}

[[noreturn]] void onError(j_common_ptr info) {
  const int code = info->err->msg_code;
  fail(info, code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE ? Failure::Memory : Failure::Damaged);
}

/// Warnings, as of data that ends early, leave what was decoded; they are not written anywhere.
void onMessage(j_common_ptr /*info*/) {}

void onProgress(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostScans) fail(info, Failure::Scans);
}

void startSource(j_decompress_ptr /*info*/) {}

/// At the end of the bytes, an end marker stands for the rest, as the library asks: the picture is shown as far as it
/// goes.
boolean fillSource(j_decompress_ptr info) {
  Decoder& decoder = of(reinterpret_cast<j_common_ptr>(info));
  std::size_t count = 0;
  bool unreadable = false;
  try {
    count = decoder.file->read(decoder.at, {reinterpret_cast<char*>(decoder.buffer.data()), decoder.buffer.size()});
  } catch (const DataError&) {
    unreadable = true;  // The jump back may not leave from inside the handler.
  }
  if (unreadable) fail(reinterpret_cast<j_common_ptr>(info), Failure::Unreadable);
  decoder.at += count;
  if (count == 0) {
    decoder.buffer[0] = 0xFF;
    decoder.buffer[1] = JPEG_EOI;
    count = 2;
  }
  info->src->next_input_byte = decoder.buffer.data();
  info->src->bytes_in_buffer = count;
  return TRUE;
}

void skipSource(j_decompress_ptr info, long count) {
  if (count <= 0) return;
  jpeg_source_mgr& source = *info->src;
  const auto skipped = static_cast<std::size_t>(count);
  if (skipped <= source.bytes_in_buffer) {
    source.next_input_byte += skipped;
    source.bytes_in_buffer -= skipped;
    return;
  }
  of(reinterpret_cast<j_common_ptr>(info)).at += skipped - source.bytes_in_buffer;
  source.bytes_in_buffer = 0;
}

void endSource(j_decompress_ptr /*info*/) {}

/// Four colours stored as ink: inverted, as most programs write them, when the file says it comes from one that does.
void inkToArgb(const JOCTET* ink, char* argb, std::size_t width, bool inverted) {
  for (std::size_t x = 0; x < width; ++x, ink += 4, argb += kPixelSize) {
    const auto value = [&](int channel) { return inverted ? ink[channel] : 0xFF - ink[channel]; };
    const int black = value(3);
    argb[0] = '\xFF';
    for (int channel = 0; channel < 3; ++channel) argb[1 + channel] = static_cast<char>(value(channel) * black / 0xFF);
  }
}

DataError failureOf(Failure failure) {
  switch (failure) {
    case Failure::Memory:
      return DataError(fmt::format("decoding it would take more than {} MiB", kMostLibraryBytes >> 20));
    case Failure::Scans: return DataError(fmt::format("it is stored in more than {} scans", kMostScans));
    case Failure::Unreadable: return DataError("its bytes cannot be read");
    default: return damaged();
  }
}

/// Everything up to the rows, which may jump back on a failure.
bool decodeRows(Decoder& decoder, RowSink& sink, std::vector<JOCTET>& row, std::vector<char>& argb) {
  jpeg_decompress_struct& info = decoder.info;
  if (setjmp(decoder.failed) != 0) return false;
  jpeg_create_decompress(&info);
  info.client_data = &decoder;
  info.mem->max_memory_to_use = kMostLibraryBytes;
  info.src = &decoder.source;
  info.progress = &decoder.progress;
  jpeg_read_header(&info, TRUE);

  const bool ink = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = ink ? JCS_CMYK : JCS_EXT_ARGB;
  if (!PictureLimits::allow(info.image_width, info.image_height)) throw absurdlyLarge();
  // The library takes its own memory first, and a picture that it cannot hold costs the game nothing.
  jpeg_start_decompress(&info);
  if (info.output_width != info.image_width || info.output_height != info.image_height) {
    fail(reinterpret_cast<j_common_ptr>(&info), Failure::Damaged);
  }
  begin(sink, info.output_width, info.output_height);
  row.resize(static_cast<std::size_t>(info.output_width) * info.output_components);
  argb.resize(static_cast<std::size_t>(info.output_width) * kPixelSize);
  while (info.output_scanline < info.output_height) {
    const auto y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    if (ink) {
      inkToArgb(row.data(), argb.data(), info.output_width, info.saw_Adobe_marker);
      sink.putPixels(y, 0, 1, argb);
    } else {
      sink.putPixels(y, 0, 1, {reinterpret_cast<const char*>(row.data()), row.size()});
    }
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

void decodeJpeg(const ByteSource& file, RowSink& sink) {
  auto decoder = std::make_unique<Decoder>();
  decoder->file = &file;
  decoder->info.err = jpeg_std_error(&decoder->errors);
  decoder->errors.error_exit = onError;
  decoder->errors.output_message = onMessage;
  decoder->source = {nullptr, 0, startSource, fillSource, skipSource, jpeg_resync_to_restart, endSource};
  decoder->progress.progress_monitor = onProgress;
  std::vector<JOCTET> row;
  std::vector<char> argb;
  // The sink may refuse the size by throwing, which must not leave the library's memory behind.
  bool decoded = false;
  try {
    decoded = decodeRows(*decoder, sink, row, argb);
  } catch (...) {
    jpeg_destroy_decompress(&decoder->info);
    throw;
  }
  jpeg_destroy_decompress(&decoder->info);
  if (!decoded) throw failureOf(decoder->failure);
}

}  // namespace varnel::pictures
