#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include <fmt/format.h>
// The library's header needs the standard ones before it.
#include <jerror.h>
#include <jpeglib.h>

#include "platform/decoding/picture_readers.h"

namespace varnel::pictures {
namespace {

/// A picture stored in several scans is held whole while they come, as coefficients of two bytes a sample. This many
/// samples are three colours at the largest size: any picture of one or three colours, and four inks of up to 48 Mi
/// pixels, or more when their colours are stored at less than full resolution.
constexpr std::int64_t kMostHeldSamples = 3 * PictureLimits::kMostPixels;
constexpr long kMostHeldMiB = static_cast<long>(2 * kMostHeldSamples >> 20);
/// What the library may hold in all: those samples, rounded up to whole blocks, and its rows. With the decoder's own
/// few MiB it stays well inside the process's 512 MiB.
constexpr long kMostLibraryBytes = (kMostHeldMiB + 32) << 20;
/// Real files have about ten; a file of thousands of empty ones costs minutes for nothing.
constexpr int kMostScans = 100;
/// Each scan goes over the whole picture again, so the pixels times the scans bound the work: 64 Mi pixels in 16 scans,
/// 10 Mi in 100. Encoders write about 10 scans in colour and 18 in four inks.
constexpr std::int64_t kMostPixelScans = 16 * PictureLimits::kMostPixels;

enum class Failure { None, Damaged, Memory, Scans, PixelScans, Sequence, Unreadable };

/// Which bits of each coefficient the scans so far have sent. Each bit comes once: a scan sends a band first, down to
/// bit `Al`, and each later one refines it by a bit. A file that sends again what it sent, or refines what it never
/// sent, is not one that any encoder writes; it can only be made to go over the picture again and again.
class Progression {
 public:
  /// Takes the scan that the library has just begun, and says whether it follows the ones before.
  bool take(const jpeg_decompress_struct& info) {
    // A scan stored one colour at a time carries all of that colour.
    const int first = info.progressive_mode ? info.Ss : 0;
    const int last = info.progressive_mode ? info.Se : DCTSIZE2 - 1;
    const int sentDown = info.progressive_mode ? info.Ah : 0;
    const int sendsDown = info.progressive_mode ? info.Al : 0;
    for (int at = 0; at < info.comps_in_scan; ++at) {
      auto& bits = lowestSent_[info.cur_comp_info[at]->component_index];
      if (first > 0 && bits[0] == kNone) return false;  // The coefficients of a block are added to its mean.
      for (int k = first; k <= last; ++k) {
        if (sentDown == 0 ? bits[k] != kNone : bits[k] != sentDown) return false;
        bits[k] = static_cast<std::int8_t>(sendsDown);
      }
    }
    return true;
  }

 private:
  static constexpr std::int8_t kNone = -1;
  std::array<std::array<std::int8_t, DCTSIZE2>, MAX_COMPONENTS> lowestSent_ = [] {
    std::array<std::array<std::int8_t, DCTSIZE2>, MAX_COMPONENTS> none{};
    for (auto& bits : none) bits.fill(kNone);
    return none;
  }();
};

/// The state that the library's callbacks share. The library reports a failure by a jump back to `decodeJpeg`, over
/// its own frames only: nothing between holds a destructor.
struct Decoder {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_source_mgr source{};
  jpeg_progress_mgr progress{};
  std::jmp_buf failed{};
  Failure failure = Failure::None;
  int scansTaken = 0;
  Progression progression;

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

std::int64_t pixelsOf(const jpeg_decompress_struct& info) { return std::int64_t{info.image_width} * info.image_height; }

/// The scans the picture may have at its size.
std::int64_t mostScansOf(const jpeg_decompress_struct& info) {
  return std::min<std::int64_t>(kMostScans, kMostPixelScans / std::max<std::int64_t>(pixelsOf(info), 1));
}

/// Called as the library reads a scan's data, a row of blocks at a time: the first call of each scan comes after its
/// header and before any of its work.
void onProgress(j_common_ptr common) {
  const auto& info = *reinterpret_cast<j_decompress_ptr>(common);
  Decoder& decoder = of(common);
  if (info.input_scan_number <= decoder.scansTaken) return;
  decoder.scansTaken = info.input_scan_number;
  if (decoder.scansTaken > kMostScans) fail(common, Failure::Scans);
  if (decoder.scansTaken > mostScansOf(info)) fail(common, Failure::PixelScans);
  if (!decoder.progression.take(info)) fail(common, Failure::Sequence);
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

DataError failureOf(Failure failure, const jpeg_decompress_struct& info) {
  switch (failure) {
    case Failure::Memory:
      return DataError(fmt::format("decoding it would take more than {} MiB", kMostLibraryBytes >> 20));
    case Failure::Scans: return DataError(fmt::format("it is stored in more than {} scans", kMostScans));
    case Failure::PixelScans:
      return DataError(fmt::format("it is stored in more than {} scans, too many for {} x {} pixels", mostScansOf(info),
                                   info.image_width, info.image_height));
    case Failure::Sequence: return DataError("its scans are out of sequence");
    case Failure::Unreadable: return DataError("its bytes cannot be read");
    default: return damaged();
  }
}

/// The samples of all colours, which a picture of several scans holds at once.
std::int64_t heldSamplesOf(const jpeg_decompress_struct& info) {
  std::int64_t samples = 0;
  for (int at = 0; at < info.num_components; ++at) {
    samples += std::int64_t{info.comp_info[at].downsampled_width} * info.comp_info[at].downsampled_height;
  }
  return samples;
}

DataError tooManyHeld(const jpeg_decompress_struct& info) {
  return DataError(
      fmt::format("stored in several scans, {} x {} pixels of {} channels would take more than {} MiB to decode",
                  info.image_width, info.image_height, info.num_components, kMostHeldMiB));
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
  if (jpeg_has_multiple_scans(&info) && heldSamplesOf(info) > kMostHeldSamples) throw tooManyHeld(info);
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
  // The reason reads the picture's size from the library's state, which goes with it.
  const std::optional<DataError> failure =
      decoded ? std::nullopt : std::optional(failureOf(decoder->failure, decoder->info));
  jpeg_destroy_decompress(&decoder->info);
  if (failure) throw *failure;
}

}  // namespace varnel::pictures
