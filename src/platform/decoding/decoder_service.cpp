#include "platform/decoding/decoder_service.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <vector>

#include "platform/decoding/data_error.h"
#include "platform/decoding/picture_decoder.h"
#include "platform/decoding/sound_decoder.h"
#include "platform/decoding/wire.h"

namespace varnel {
namespace {

using wire::Kind;
using wire::Message;

/// So much is asked for at once, whatever the decoder wants, since each question costs a round trip.
constexpr std::size_t kReadAhead = 1 << 20;
/// The most frames that one read of a sound may ask for.
constexpr std::uint32_t kMostFrames = 1 << 16;

/// A file of the game's, read through the socket as the decoder wants it.
class RemoteBytes final : public ByteSource {
 public:
  RemoteBytes(wire::Channel& channel, std::uint32_t source, std::uint64_t size)
      : channel_(channel), source_(source), size_(size) {}

  std::uint64_t size() const override { return size_; }

  std::size_t read(std::uint64_t offset, std::span<char> into) const override {
    if (offset >= size_) return 0;
    into = into.first(static_cast<std::size_t>(std::min<std::uint64_t>(into.size(), size_ - offset)));
    if (offset < cacheAt_ || offset + into.size() > cacheAt_ + cache_.size()) {
      const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(
          std::max(into.size(), kReadAhead), std::min<std::uint64_t>(size_ - offset, wire::Channel::kLargestBody)));
      if (wanted < into.size()) into = into.first(wanted);
      fetch(offset, wanted);
    }
    return cache_.copy(into.data(), into.size(), static_cast<std::size_t>(offset - cacheAt_));
  }

 private:
  void fetch(std::uint64_t offset, std::size_t length) const {
    try {
      channel_.send(Message{Kind::ReadBytes}.add(source_).add(offset).add(static_cast<std::uint32_t>(length)));
      Message answer = channel_.receive();
      if (answer.kind != Kind::Bytes || answer.body.size() > length) throw wire::WireError{};
      cache_ = std::move(answer.body);
      cacheAt_ = offset;
    } catch (const wire::WireError&) {
      // The libraries know only that the bytes are not there; the next answer finds the game gone.
      cache_.clear();
      throw DataError("the game has not given the bytes");
    }
  }

  wire::Channel& channel_;
  std::uint32_t source_;
  std::uint64_t size_;
  mutable std::string cache_;
  mutable std::uint64_t cacheAt_ = 0;
};

/// Sends the size, and the rows once the game has taken it.
class RemoteRows final : public RowSink {
 public:
  explicit RemoteRows(wire::Channel& channel) : channel_(channel) {}

  void begin(int width, int height) override {
    channel_.send(Message{Kind::PictureSize}.add(width).add(height));
    if (channel_.receive().kind != Kind::GoOn) throw DataError("the game has refused the picture");
  }

  void putPixels(int y, int firstX, int stepX, std::span<const char> pixels) override {
    channel_.send(Message{Kind::Pixels}.add(y).add(firstX).add(stepX).addBytes({pixels.data(), pixels.size()}));
  }

 private:
  wire::Channel& channel_;
};

struct OpenSound {
  OpenSound(wire::Channel& channel, std::uint32_t number, std::uint64_t size)
      : bytes(channel, number, size), decoder(bytes) {}

  RemoteBytes bytes;
  SoundDecoder decoder;
};

Message failed(std::string_view reason) { return Message{Kind::Failed}.addBytes(reason); }

class Service {
 public:
  explicit Service(int socket) : channel_(socket) {}

  /// Until the game goes.
  void run() {
    for (;;) {
      const Message request = channel_.receive();
      wire::Fields fields(request.body);
      try {
        answer(request.kind, fields);
      } catch (const DataError& error) {
        channel_.send(failed(error.what()));
      } catch (const std::bad_alloc&) {
        channel_.send(failed("decoding it would take more memory than a decoder has"));
      }
    }
  }

 private:
  /// Does what is asked, and answers.
  void answer(Kind kind, wire::Fields& fields) {
    switch (kind) {
      case Kind::DecodePicture: {
        const RemoteBytes file(channel_, 0, fields.next<std::uint64_t>());
        RemoteRows rows(channel_);
        decodePictureRows(file, rows);
        return channel_.send(Message{Kind::Done});
      }
      case Kind::OpenSound: {
        const auto number = fields.next<std::uint32_t>();
        auto sound = std::make_unique<OpenSound>(channel_, number, fields.next<std::uint64_t>());
        const Message opened = Message{Kind::Opened}.add(sound->decoder.channels()).add(sound->decoder.sampleRate());
        sounds_.insert_or_assign(number, std::move(sound));
        return channel_.send(opened);
      }
      case Kind::SeekSound: {
        SoundDecoder& sound = find(fields.next<std::uint32_t>());
        sound.seek(fields.next<int>());
        return channel_.send(Message{Kind::Done});
      }
      case Kind::ReadSound: {
        SoundDecoder& sound = find(fields.next<std::uint32_t>());
        samples_.resize(static_cast<std::size_t>(std::min(fields.next<std::uint32_t>(), kMostFrames)) *
                        sound.channels());
        const std::size_t frames = sound.read(samples_);
        return channel_.send(
            Kind::Samples, {reinterpret_cast<const char*>(samples_.data()), frames * sound.channels() * sizeof(float)});
      }
      case Kind::CloseSound: sounds_.erase(fields.next<std::uint32_t>()); return channel_.send(Message{Kind::Done});
      default: throw wire::WireError{wire::WireError::Reason::Garbled};
    }
  }

  SoundDecoder& find(std::uint32_t number) {
    const auto sound = sounds_.find(number);
    if (sound == sounds_.end()) throw DataError("the decoder has no such sound open");
    return sound->second->decoder;
  }

  wire::Channel channel_;
  std::map<std::uint32_t, std::unique_ptr<OpenSound>> sounds_;
  std::vector<float> samples_;
};

}  // namespace

int serveDecoding(int socket) {
  try {
    Service(socket).run();
  } catch (const wire::WireError& error) {
    return error.reason == wire::WireError::Reason::Ended ? 0 : 2;
  }
  return 0;
}

}  // namespace varnel
