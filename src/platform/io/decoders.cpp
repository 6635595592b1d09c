#include "platform/io/decoders.h"

#include <atomic>
#include <filesystem>
#include <utility>

#include "platform/decoding/sound_decoder.h"
#include "platform/io/decoder_process.h"
#include "platform/io/quiet_standard_error.h"

namespace varnel {
namespace {

/// The decoder's own, holding its file. The libraries write their notes on damaged files straight to standard error,
/// where only our own error lines belong; in the child, it leads nowhere.
class LocalSound final : public SoundStream {
 public:
  explicit LocalSound(std::shared_ptr<const ByteSource> file) : file_(std::move(file)), decoder_(opened(*file_)) {}

  int channels() const override { return decoder_->channels(); }
  int sampleRate() const override { return decoder_->sampleRate(); }
  void seek(int ms) override {
    const QuietStandardError quiet;
    decoder_->seek(ms);
  }
  std::size_t read(std::span<float> samples) override {
    const QuietStandardError quiet;
    return decoder_->read(samples);
  }

 private:
  static std::unique_ptr<SoundDecoder> opened(const ByteSource& file) {
    const QuietStandardError quiet;
    return std::make_unique<SoundDecoder>(file);
  }

  std::shared_ptr<const ByteSource> file_;
  std::unique_ptr<SoundDecoder> decoder_;
};

class LocalDecoders final : public Decoders {
 public:
  void decodePicture(const ByteSource& file, RowSink& rows) override {
    const QuietStandardError quiet;
    decodePictureRows(file, rows);
  }
  std::unique_ptr<SoundStream> openSound(std::shared_ptr<const ByteSource> file) override {
    return std::make_unique<LocalSound>(std::move(file));
  }
};

/// Pictures in one child and sounds in another, each within its own cap.
class ChildDecoders final : public Decoders {
 public:
  explicit ChildDecoders(const std::filesystem::path& program)
      : pictures_(program, DecoderRole::Pictures), sounds_(program, DecoderRole::Sounds) {}

  void decodePicture(const ByteSource& file, RowSink& rows) override { pictures_.decodePicture(file, rows); }
  std::unique_ptr<SoundStream> openSound(std::shared_ptr<const ByteSource> file) override {
    return sounds_.openSound(std::move(file));
  }
  DecoderProcess* decoderOf(DecoderRole role) override { return role == DecoderRole::Pictures ? &pictures_ : &sounds_; }

 private:
  DecoderProcess pictures_;
  DecoderProcess sounds_;
};

std::atomic<bool> decodingHere{false};

/// The decoder program lies beside whichever program runs: the game, the tools, the tests.
std::filesystem::path besideThisProgram() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "varnel-decoder";
}

}  // namespace

// Like the budget, this serves the process, whichever game runs in it: a child holds nothing of a game's but the
// sounds that the game has open, and those close with their players.
Decoders& Decoders::ofProcess() {
  static LocalDecoders here;
  static ChildDecoders children(besideThisProgram());
  return decodingHere ? static_cast<Decoders&>(here) : children;
}

void Decoders::decodeHere() { decodingHere = true; }

}  // namespace varnel
