#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace varnel {

/// A sound being decoded from the bytes of its WAV, Ogg Vorbis or MP3 file, a little at a time as it is read, so that
/// it costs its file and the decoder's state, however long it lasts.
class SoundFile {
 public:
  static constexpr int kMostChannels = 8;

  /// Judges the file by what its header says, before any sample is decoded. Throws `DataError` for bytes that are no
  /// sound, for a kind of sound that the game does not take, and for a channel count or a rate outside its bounds.
  explicit SoundFile(std::string bytes);
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;
  ~SoundFile();

  int channels() const { return channels_; }
  /// Frames a second.
  int sampleRate() const { return sampleRate_; }

  /// Goes on from so many milliseconds after the start. Past the end, or where the file cannot seek, it has ended.
  void seek(int ms);
  /// Fills the samples with the next whole frames, channels interleaved, each from -1 to 1, and gives how many frames
  /// it has filled: fewer than fit only at the end, where damage also ends the sound.
  std::size_t read(std::span<float> samples);

 private:
  struct Decoder;

  std::unique_ptr<Decoder> decoder_;
  int channels_ = 0;
  int sampleRate_ = 0;
};

}  // namespace varnel
