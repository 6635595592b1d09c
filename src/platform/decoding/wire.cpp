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

void Channel::send(Kind kind, std::string_view body) {
  if (body.size() > kLargestBody) throw WireError{WireError::Reason::Garbled};
  const auto length = static_cast<std::uint32_t>(body.size());
  outgoing_.append(reinterpret_cast<const char*>(&length), sizeof length);
  outgoing_.push_back(static_cast<char>(kind));
  // A large body goes straight from where it is, behind what waits.
  if (body.size() >= kEnoughToSend) {
    flush();
    return sendAll(body);
  }
  outgoing_.append(body);
  if (outgoing_.size() >= kEnoughToSend) flush();
}

void Channel::await(short events) const {
  if (!deadline_) return;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline_ - Clock::now()).count();
    if (left <= 0) throw WireError{WireError::Reason::Late};
    pollfd ready{socket_, events, 0};
    const int polled = poll(&ready, 1, static_cast<int>(left));
    if (polled < 0 && errno == EINTR) continue;
    if (polled == 0) throw WireError{WireError::Reason::Late};
    return;
  }
}

// No signal for a peer that has gone: that is an answer like any other. A peer that reads nothing must not hold the
// sender past its deadline either, so the socket is never waited on but by `await`.
void Channel::sendAll(std::string_view bytes) {
  while (!bytes.empty()) {
    await(POLLOUT);
    const ssize_t count = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | (deadline_ ? MSG_DONTWAIT : 0));
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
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

std::size_t Channel::receiveSome(std::span<char> into) {
  for (;;) {
    await(POLLIN);
    const ssize_t count = recv(socket_, into.data(), into.size(), deadline_ ? MSG_DONTWAIT : 0);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) throw WireError{WireError::Reason::Ended};
    return static_cast<std::size_t>(count);
  }
}

void Channel::refill() {
  if (incoming_.empty()) incoming_.resize(kEnoughToSend);
  std::copy(incoming_.begin() + static_cast<std::ptrdiff_t>(taken_),
            incoming_.begin() + static_cast<std::ptrdiff_t>(received_), incoming_.begin());
  received_ -= taken_;
  taken_ = 0;
  received_ += receiveSome(std::span(incoming_).subspan(received_));
}

// A large body is read straight into the message, past the buffer.
Message Channel::receive() {
  flush();
  while (received_ - taken_ < kHeaderSize) refill();
  std::uint32_t length = 0;
  std::memcpy(&length, &incoming_[taken_], sizeof length);
  if (length > kLargestBody) throw WireError{WireError::Reason::Garbled};
  Message message{static_cast<Kind>(incoming_[taken_ + sizeof length]), std::string(length, '\0')};
  taken_ += kHeaderSize;
  const std::size_t buffered = std::min<std::size_t>(length, received_ - taken_);
  std::memcpy(message.body.data(), &incoming_[taken_], buffered);
  taken_ += buffered;
  for (std::size_t got = buffered; got < length;) {
    got += receiveSome(std::span(message.body.data() + got, length - got));
  }
  return message;
}

}  // namespace varnel::wire
