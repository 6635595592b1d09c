#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "platform/decoding/byte_source.h"
#include "platform/decoding/picture_decoder.h"
#include "platform/decoding/process_lock.h"

namespace varnel {

class DecoderProcess;

/// A sound being decoded, a block at a time, as `SoundDecoder` does it, wherever that happens.
class SoundStream {
 public:
  SoundStream() = default;
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;
  virtual ~SoundStream() = default;

  virtual int channels() const = 0;
  virtual int sampleRate() const = 0;
  /// Throws `DataError` when its decoder has ended.
  virtual void seek(int ms) = 0;
  /// Throws `DataError` when its decoder has ended.
  virtual std::size_t read(std::span<float> samples) = 0;
};

/// Where the game's pictures and sounds are decoded: in a process of their own, where a file that takes a decoder over,
/// crashes it or freezes it costs only that file; or, for fuzzing and measuring, here.
class Decoders {
 public:
  Decoders() = default;
  Decoders(const Decoders&) = delete;
  Decoders& operator=(const Decoders&) = delete;
  virtual ~Decoders() = default;

  /// Throws `DataError` for a file that is no picture the game takes, or that its decoder did not finish.
  virtual void decodePicture(const ByteSource& file, RowSink& rows) = 0;
  /// Judges the sound by its header. Throws `DataError`.
  virtual std::unique_ptr<SoundStream> openSound(std::shared_ptr<const ByteSource> file) = 0;
  /// The child process that decodes files of that kind, where there is one.
  virtual DecoderProcess* decoderOf(DecoderRole /*role*/) { return nullptr; }

  /// The process's decoders: a child process, unless `decodeHere` has been called.
  static Decoders& ofProcess();
  /// From now on, decoding happens in this process, where the sanitizers and a fuzzer see into the decoders.
  static void decodeHere();
};

}  // namespace varnel
