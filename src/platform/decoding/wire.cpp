#include "platform/decoding/wire.h"

#include <algorithm>
#include <cerrno>

#include <poll.h>
#include <sys/socket.h>

namespace varnel::wire {
namespace {

/// The kind and the body's length stand before each body.
constexpr std::size_t kHeaderSize = sizeof(std::uint32_t) + sizeof(Kind);
constexpr std::size_t kEnoughToSend = 1 << 16;

}  // namespace

void Channel::send(const Message& message) {
  if (message.body.size() > kLargestBody) throw WireError{WireError::Reason::Garbled};
  const auto length = static_cast<std::uint32_t>(message.body.size());
  outgoing_.append(reinterpret_cast<const char*>(&length), sizeof length);
  outgoing_.push_back(static_cast<char>(message.kind));
  // A large body goes straight from where it is, behind what waits.
  if (message.body.size() >= kEnoughToSend) {
    sendAll(outgoing_);
    outgoing_.clear();
    return sendAll(message.body);
  }
  outgoing_.append(message.body);
  if (outgoing_.size() >= kEnoughToSend) flush();
}

// No signal for a peer that has gone: that is an answer like any other.
void Channel::sendAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      outgoing_.clear();
      throw WireError{WireError::Reason::Ended};
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

void Channel::flush() {
  sendAll(outgoing_);
  outgoing_.clear();
}

void Channel::fill(std::optional<Clock::time_point> deadline, std::size_t wanted) {
  if (read_ > 0) {
    incoming_.erase(0, read_);
    read_ = 0;
  }
  for (;;) {
    if (deadline) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
      if (left <= 0) throw WireError{WireError::Reason::Late};
      pollfd ready{socket_, POLLIN, 0};
      const int polled = poll(&ready, 1, static_cast<int>(left));
      if (polled < 0 && errno == EINTR) continue;
      if (polled == 0) throw WireError{WireError::Reason::Late};
    }
    // Straight into the buffer, as much as the message still wants, or as much as comes.
    const std::size_t had = incoming_.size();
    incoming_.resize(had + std::max(wanted - std::min(wanted, had), kEnoughToSend));
    const ssize_t count = recv(socket_, incoming_.data() + had, incoming_.size() - had, 0);
    incoming_.resize(had + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) throw WireError{WireError::Reason::Ended};
    return;
  }
}

Message Channel::receive(std::optional<Clock::time_point> deadline) {
  flush();
  while (incoming_.size() - read_ < kHeaderSize) fill(deadline, kHeaderSize);
  std::uint32_t length = 0;
  std::memcpy(&length, incoming_.data() + read_, sizeof length);
  if (length > kLargestBody) throw WireError{WireError::Reason::Garbled};
  while (incoming_.size() - read_ < kHeaderSize + length) fill(deadline, kHeaderSize + length);
  Message message{static_cast<Kind>(incoming_[read_ + sizeof length]), incoming_.substr(read_ + kHeaderSize, length)};
  read_ += kHeaderSize + length;
  return message;
}

}  // namespace varnel::wire
