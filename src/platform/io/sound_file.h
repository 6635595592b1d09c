#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "platform/decoding/byte_source.h"
#include "platform/decoding/sound_decoder.h"
#include "platform/io/decoders.h"

namespace varnel {

/// A sound being decoded from its WAV, Ogg Vorbis or MP3 file by the process's decoders, a block at a time as it is
/// read, so that it costs the decoder's state and the file, which is read where it lies, however long it lasts.
class SoundFile {
 public:
  static constexpr int kMostChannels = SoundDecoder::kMostChannels;

  /// Judges the file by what its header says, before any sample is decoded. Throws `DataError` for bytes that are no
  /// sound, for a kind of sound that the game does not take, for a channel count or a rate outside its bounds, and
  /// when its decoder has not answered.
  explicit SoundFile(std::shared_ptr<const ByteSource> file)
      : stream_(Decoders::ofProcess().openSound(std::move(file))) {}

  int channels() const { return stream_->channels(); }
  /// Frames a second.
  int sampleRate() const { return stream_->sampleRate(); }

  /// Goes on from so many milliseconds after the start. Past the end, or where the file cannot seek, it has ended.
  /// Throws `DataError` when its decoder has ended.
  void seek(int ms) { stream_->seek(ms); }
  /// Fills the samples with the next whole frames, channels interleaved in WAV's order, each from -1 to 1, and gives
  /// how many frames it has filled: fewer than fit only at the end, where damage also ends the sound. Throws
  /// `DataError` when its decoder has ended.
  std::size_t read(std::span<float> samples) { return stream_->read(samples); }

 private:
  std::unique_ptr<SoundStream> stream_;
};

}  // namespace varnel
