#pragma once

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace varnel::wire {

/// So much of a file goes at once, whatever its decoder wants, since each question costs a round trip: its start with
/// the request to decode it, and as much again in answer to each read past what the decoder holds.
constexpr std::size_t kReadAhead = 1 << 20;

/// What passes between the game and its decoder process. Each request of the game ends in one answer of the
/// decoder's (the last four kinds); on the way the decoder may ask for bytes, and a picture comes back a row at a time.
enum class Kind : std::uint8_t {
  // The game asks.
  DecodePicture,  // the picture's size in bytes, then its first bytes, up to `kReadAhead`
  OpenSound,      // the sound's number and its size in bytes, then its first bytes, up to `kReadAhead`
  SeekSound,      // the sound's number and milliseconds from its start
  ReadSound,      // the sound's number and how many frames at most
  CloseSound,     // the sound's number
  // The game answers the decoder.
  Bytes,   // the bytes asked for
  GoOn,    // the size is taken; the decoder goes on without waiting for it, and hears it when it comes
  Refuse,  // the size is refused; the decoder stops once it has heard it
  // The decoder asks or tells.
  ReadBytes,    // the sound's number (0 for a picture), the offset and how many bytes
  PictureSize,  // width and height, which the game answers with its word, `GoOn` or `Refuse`
  Pixels,       // row, first column, step, pixels
  // The decoder answers.
  Done,     // a picture, a seek or a close
  Opened,   // channels and rate
  Samples,  // the frames
  Failed,   // the reason, in an author's terms
};

/// One message to send: its kind, and its fields one after the other as the machine holds them.
struct Message {
  Kind kind{};
  std::string body;

  template <class Value>
  Message& add(Value value) {
    static_assert(std::is_trivially_copyable_v<Value>);
    body.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
  }
  Message& addBytes(std::string_view bytes) {
    body.append(bytes);
    return *this;
  }
};

/// A message as it has come. Its body lies in the channel, and holds only until the channel next receives.
struct Received {
  Kind kind{};
  std::string_view body;
};

/// Reads the fields of a message in their order. Throws `WireError` for a message shorter than its fields.
class Fields {
 public:
  explicit Fields(std::string_view body) : rest_(body) {}

  template <class Value>
  Value next();
  /// What is left.
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

/// The other side has gone, broken the protocol, or not answered in time.
struct WireError {
  enum class Reason { Ended, Late, Garbled } reason;
};

template <class Value>
Value Fields::next() {
  static_assert(std::is_trivially_copyable_v<Value>);
  if (rest_.size() < sizeof(Value)) throw WireError{WireError::Reason::Garbled};
  Value value;
  std::memcpy(&value, rest_.data(), sizeof value);
  rest_.remove_prefix(sizeof value);
  return value;
}

/// Messages over a stream socket, buffered both ways: what is sent waits until the sender waits for an answer, or
/// until enough has gathered, and what comes is read as it comes, many messages to a read. With a deadline, neither
/// sending nor receiving waits past it.
class Channel {
 public:
  using Clock = std::chrono::steady_clock;

  /// The largest message that either side takes: a row of the widest picture, or a block of samples, fits well.
  static constexpr std::uint32_t kLargestBody = 1 << 24;
  /// What is sent goes once so much has gathered, if not before: a stretch of rows, say.
  static constexpr std::size_t kEnoughToSend = 1 << 18;

  explicit Channel(int socket) : socket_(socket) {}

  void send(const Message& message) { send(message.kind, message.body); }
  /// A message of that kind whose body is `head` and then `tail`, from wherever each lies.
  void send(Kind kind, std::string_view head, std::string_view tail = {});
  /// A message that need not go at once, nor wake the other side: it goes ahead of the next that is sent.
  void sendWithNext(const Message& message);
  /// Sends what waits. Throws `WireError`.
  void flush();
  /// The next message, after sending what waits. Throws `WireError` when the other side has gone, when the deadline
  /// has passed, or for a body longer than the largest.
  Received receive();
  /// The next message if some of it has come, without waiting for any; nothing if none has. Throws `WireError` as
  /// `receive` does.
  std::optional<Received> receiveIfCome();
  /// As `receive`; but should the message be of that kind, its body goes to the start of `room`, straight from the
  /// socket when it is large, and is garbled if it does not fit.
  Received receive(Kind kind, std::span<char> room);

  /// From now on, or with none from now on.
  void setDeadline(std::optional<Clock::time_point> deadline) { deadline_ = deadline; }

 private:
  Received receive(std::optional<Kind> kind, std::span<char> room);
  /// Throws `WireError` once the deadline has passed.
  void checkDeadline() const;
  /// Waits until the socket is ready for `events`, within the deadline. Throws `WireError`.
  void await(short events) const;
  /// Reads as much as has come, waiting for some if none has. Throws `WireError`.
  std::size_t receiveSome(std::span<char> into);
  /// Reads until so many bytes lie in the buffer, not yet taken. Throws `WireError`.
  void fill(std::size_t count);
  void sendAll(std::string_view bytes);

  int socket_;
  std::optional<Clock::time_point> deadline_;
  std::string outgoing_;
  /// What goes ahead of the next message.
  std::string withNext_;
  /// What has come and not been taken lies from `taken_` to `received_`.
  std::vector<char> incoming_;
  std::size_t taken_ = 0;
  std::size_t received_ = 0;
};

}  // namespace varnel::wire
