#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "platform/decoding/byte_source.h"

namespace varnel {

/// A sound being decoded from its WAV, Ogg Vorbis or MP3 file, a little at a time as it is read, so that it costs the
/// decoder's state, however long it lasts. Its channels come in the order of WAV files, whatever the file's own.
class SoundDecoder {
 public:
  static constexpr int kMostChannels = 8;
  /// Frames a second.
  static constexpr int kLowestRate = 8'000;
  static constexpr int kHighestRate = 192'000;

  /// Judges the file by what its header says, before any sample is decoded. Throws `DataError` for bytes that are no
  /// sound, for a kind of sound that the game does not take, and for a channel count or a rate outside its bounds.
  /// The file must outlive the decoder.
  explicit SoundDecoder(const ByteSource& file);
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;
  ~SoundDecoder();

  int channels() const { return channels_; }
  /// Frames a second.
  int sampleRate() const { return sampleRate_; }

  /// Goes on from so many milliseconds after the start. Past the end, or where the file cannot seek, it has ended.
  void seek(int ms);
  /// Fills the samples with the next whole frames, channels interleaved, each from -1 to 1, and gives how many frames
  /// it has filled: fewer than fit only at the end, where damage also ends the sound.
  std::size_t read(std::span<float> samples);

 private:
  struct Library;

  std::unique_ptr<Library> library_;
  int channels_ = 0;
  int sampleRate_ = 0;
};

}  // namespace varnel
