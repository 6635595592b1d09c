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

/// What passes between the game and its decoder process. Each request of the game ends in one answer of the
/// decoder's (the last four kinds); on the way the decoder may ask for bytes, and a picture comes back a row at a time.
enum class Kind : std::uint8_t {
  // The game asks.
  DecodePicture,  // the picture's size in bytes
  OpenSound,      // the sound's number and its size in bytes
  SeekSound,      // the sound's number and milliseconds from its start
  ReadSound,      // the sound's number and how many frames at most
  CloseSound,     // the sound's number
  // The game answers the decoder.
  Bytes,   // the bytes asked for
  GoOn,    // the size is taken
  Refuse,  // the size is refused
  // The decoder asks or tells.
  ReadBytes,    // the sound's number (0 for a picture), the offset and how many bytes
  PictureSize,  // width and height
  Pixels,       // row, first column, step, pixels
  // The decoder answers.
  Done,     // a picture, a seek or a close
  Opened,   // channels and rate
  Samples,  // the frames
  Failed,   // the reason, in an author's terms
};

/// One message: its kind, and its fields one after the other as the machine holds them.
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
/// until enough has gathered. With a deadline, neither sending nor receiving waits past it.
class Channel {
 public:
  using Clock = std::chrono::steady_clock;

  /// The largest message that either side takes: a row of the widest picture, or a block of samples, fits well.
  static constexpr std::uint32_t kLargestBody = 1 << 24;

  explicit Channel(int socket) : socket_(socket) {}

  void send(const Message& message) { send(message.kind, message.body); }
  /// A message of that kind whose body is those bytes, whichever holds them.
  void send(Kind kind, std::string_view body);
  /// Sends what waits. Throws `WireError`.
  void flush();
  /// The next message, after sending what waits. Throws `WireError` when the other side has gone, or when the
  /// deadline has passed.
  Message receive();

  /// From now on, or with none from now on.
  void setDeadline(std::optional<Clock::time_point> deadline) { deadline_ = deadline; }

 private:
  /// Waits until the socket is ready for `events`, within the deadline. Throws `WireError`.
  void await(short events) const;
  /// Reads as much as comes at once, after waiting for it. Throws `WireError`.
  std::size_t receiveSome(std::span<char> into);
  /// Reads more into the buffer. Throws `WireError`.
  void refill();
  void sendAll(std::string_view bytes);

  int socket_;
  std::optional<Clock::time_point> deadline_;
  std::string outgoing_;
  /// What has come and not been taken lies from `taken_` to `received_`.
  std::vector<char> incoming_;
  std::size_t taken_ = 0;
  std::size_t received_ = 0;
};

}  // namespace varnel::wire
