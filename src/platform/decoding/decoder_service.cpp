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

/// The most frames that one read of a sound may ask for.
constexpr std::uint32_t kMostFrames = 1 << 16;

/// The game, as the decoder hears it. Its word on a picture's size comes whenever the game has read the size, which may
/// be after the picture's answer, and is heard wherever it comes, so that it is never taken for another message.
class Game {
 public:
  explicit Game(int socket) : channel_(socket) {}

  void send(const Message& message) { channel_.send(message); }
  void send(Kind kind, std::string_view head, std::string_view tail = {}) { channel_.send(kind, head, tail); }

  /// The next message but the word.
  wire::Received receive() {
    for (;;) {
      const wire::Received message = channel_.receive();
      if (!heard(message)) return message;
    }
  }
  /// As `receive`, with a body of that kind in `room`, as `Channel::receive` puts it.
  wire::Received receive(Kind kind, std::span<char> room) {
    for (;;) {
      const wire::Received message = channel_.receive(kind, room);
      if (!heard(message)) return message;
    }
  }

  /// Tells the size of the picture being decoded, which the game takes or refuses.
  void tellSize(int width, int height) {
    channel_.send(Message{Kind::PictureSize}.add(width).add(height));
    word_ = Word::Awaited;
  }
  /// Whether the game has refused the picture whose size it was told, as far as its word has come: it is looked for,
  /// and not waited for.
  bool hasRefused() {
    if (word_ == Word::Awaited) {
      // Until it has had the word, the game has nothing else to say.
      if (const auto message = channel_.receiveIfCome(); message && !heard(*message)) {
        throw wire::WireError{wire::WireError::Reason::Garbled};
      }
    }
    return word_ == Word::Refused;
  }

 private:
  enum class Word { None, Awaited, GoOn, Refused };

  /// Whether the message was the word, which is then heard.
  bool heard(const wire::Received& message) {
    if (word_ != Word::Awaited || (message.kind != Kind::GoOn && message.kind != Kind::Refuse)) return false;
    word_ = message.kind == Kind::GoOn ? Word::GoOn : Word::Refused;
    return true;
  }

  wire::Channel channel_;
  Word word_ = Word::None;
};

/// A file of the game's, read through the socket as the decoder wants it, beyond the start that came with the request.
class RemoteBytes final : public ByteSource {
 public:
  RemoteBytes(Game& game, std::uint32_t source, std::uint64_t size, std::string_view start)
      : game_(game), source_(source), size_(size), cache_(start) {}

  std::uint64_t size() const override { return size_; }

  std::size_t read(std::uint64_t offset, std::span<char> into) const override {
    if (offset >= size_) return 0;
    into = into.first(static_cast<std::size_t>(std::min<std::uint64_t>(into.size(), size_ - offset)));
    if (offset < cacheAt_ || offset + into.size() > cacheAt_ + cache_.size()) {
      const std::size_t wanted = static_cast<std::size_t>(
          std::min<std::uint64_t>(std::max(into.size(), wire::kReadAhead),
                                  std::min<std::uint64_t>(size_ - offset, wire::Channel::kLargestBody)));
      if (wanted < into.size()) into = into.first(wanted);
      fetch(offset, wanted);
    }
    return cache_.copy(into.data(), into.size(), static_cast<std::size_t>(offset - cacheAt_));
  }

 private:
  void fetch(std::uint64_t offset, std::size_t length) const {
    try {
      game_.send(Message{Kind::ReadBytes}.add(source_).add(offset).add(static_cast<std::uint32_t>(length)));
      cache_.resize(length);
      const wire::Received answer = game_.receive(Kind::Bytes, cache_);
      if (answer.kind != Kind::Bytes) throw wire::WireError{};
      cache_.resize(answer.body.size());
      cacheAt_ = offset;
    } catch (const wire::WireError&) {
      // The libraries know only that the bytes are not there; the next answer finds the game gone.
      cache_.clear();
      throw DataError("the game has not given the bytes");
    }
  }

  Game& game_;
  std::uint32_t source_;
  std::uint64_t size_;
  mutable std::string cache_;
  mutable std::uint64_t cacheAt_ = 0;
};

/// Tells the size, and then sends the rows without waiting for the game to take it. A picture that the game refuses
/// stops once its word has come: it is looked for after each stretch of rows, which is when the game can have read
/// more.
class RemoteRows final : public RowSink {
 public:
  explicit RemoteRows(Game& game) : game_(game) {}

  void begin(int width, int height) override { game_.tellSize(width, height); }

  void putPixels(int y, int firstX, int stepX, std::span<const char> pixels) override {
    if ((sinceLook_ += pixels.size()) >= wire::Channel::kEnoughToSend) {
      sinceLook_ = 0;
      if (game_.hasRefused()) throw DataError("the game has refused the picture");
    }
    const Message fields = Message{Kind::Pixels}.add(y).add(firstX).add(stepX);
    game_.send(Kind::Pixels, fields.body, {pixels.data(), pixels.size()});
  }

 private:
  Game& game_;
  std::size_t sinceLook_ = 0;
};

struct OpenSound {
  OpenSound(Game& game, std::uint32_t number, std::uint64_t size, std::string_view start)
      : bytes(game, number, size, start), decoder(bytes) {}

  RemoteBytes bytes;
  SoundDecoder decoder;
};

Message failed(std::string_view reason) { return Message{Kind::Failed}.addBytes(reason); }

class Service {
 public:
  explicit Service(int socket) : game_(socket) {}

  /// Until the game goes.
  void run() {
    for (;;) {
      const wire::Received request = game_.receive();
      wire::Fields fields(request.body);
      try {
        answer(request.kind, fields);
      } catch (const DataError& error) {
        game_.send(failed(error.what()));
      } catch (const std::bad_alloc&) {
        game_.send(failed("decoding it would take more memory than a decoder has"));
      }
    }
  }

 private:
  /// Does what is asked, and answers.
  void answer(Kind kind, wire::Fields& fields) {
    switch (kind) {
      case Kind::DecodePicture: {
        const auto size = fields.next<std::uint64_t>();
        const RemoteBytes file(game_, 0, size, fields.rest());
        RemoteRows rows(game_);
        decodePictureRows(file, rows);
        return game_.send(Message{Kind::Done});
      }
      case Kind::OpenSound: {
        const auto number = fields.next<std::uint32_t>();
        const auto size = fields.next<std::uint64_t>();
        auto sound = std::make_unique<OpenSound>(game_, number, size, fields.rest());
        const Message opened = Message{Kind::Opened}.add(sound->decoder.channels()).add(sound->decoder.sampleRate());
        sounds_.insert_or_assign(number, std::move(sound));
        return game_.send(opened);
      }
      case Kind::SeekSound: {
        SoundDecoder& sound = find(fields.next<std::uint32_t>());
        sound.seek(fields.next<int>());
        return game_.send(Message{Kind::Done});
      }
      case Kind::ReadSound: {
        SoundDecoder& sound = find(fields.next<std::uint32_t>());
        samples_.resize(static_cast<std::size_t>(std::min(fields.next<std::uint32_t>(), kMostFrames)) *
                        sound.channels());
        const std::size_t frames = sound.read(samples_);
        return game_.send(Kind::Samples,
                          {reinterpret_cast<const char*>(samples_.data()), frames * sound.channels() * sizeof(float)});
      }
      case Kind::CloseSound: sounds_.erase(fields.next<std::uint32_t>()); return game_.send(Message{Kind::Done});
      default: throw wire::WireError{wire::WireError::Reason::Garbled};
    }
  }

  SoundDecoder& find(std::uint32_t number) {
    const auto sound = sounds_.find(number);
    if (sound == sounds_.end()) throw DataError("the decoder has no such sound open");
    return sound->second->decoder;
  }

  Game game_;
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
