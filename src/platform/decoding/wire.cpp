#include "platform/decoding/wire.h"

#include <algorithm>
#include <cerrno>

#include <poll.h>
#include <sys/socket.h>

namespace varnel::wire {
namespace {

/// The kind and the body's length stand before each body.
constexpr std::size_t kHeaderSize = sizeof(std::uint32_t) + sizeof(Kind);
/// The most that the buffer for what comes keeps between messages: a request with the start of its file fits. A
/// longer body grows it only until the next message is read.
constexpr std::size_t kKeptIncoming = kReadAhead + Channel::kEnoughToSend;

void appendHeader(std::string& to, Kind kind, std::size_t length) {
  if (length > Channel::kLargestBody) throw WireError{WireError::Reason::Garbled};
  const auto size = static_cast<std::uint32_t>(length);
  to.append(reinterpret_cast<const char*>(&size), sizeof size);
  to.push_back(static_cast<char>(kind));
}

}  // namespace

void Channel::sendWithNext(const Message& message) {
  appendHeader(withNext_, message.kind, message.body.size());
  withNext_.append(message.body);
}

void Channel::send(Kind kind, std::string_view head, std::string_view tail) {
  outgoing_.append(withNext_);
  withNext_.clear();
  appendHeader(outgoing_, kind, head.size() + tail.size());
  for (const std::string_view part : {head, tail}) {
    // A large part goes straight from where it is, behind what waits.
    if (part.size() >= kEnoughToSend) {
      flush();
      sendAll(part);
    } else {
      outgoing_.append(part);
    }
  }
  if (outgoing_.size() >= kEnoughToSend) flush();
}

void Channel::checkDeadline() const {
  if (deadline_ && Clock::now() >= *deadline_) throw WireError{WireError::Reason::Late};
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
// sender past its deadline either, so the socket is never waited on but by `await`, and only once it is full.
void Channel::sendAll(std::string_view bytes) {
  while (!bytes.empty()) {
    checkDeadline();
    const ssize_t count = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | (deadline_ ? MSG_DONTWAIT : 0));
    if (count < 0 && errno == EAGAIN) {
      await(POLLOUT);
      continue;
    }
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

// What has come is taken at once: only a socket with nothing in it is waited on.
std::size_t Channel::receiveSome(std::span<char> into) {
  for (;;) {
    checkDeadline();
    const ssize_t count = recv(socket_, into.data(), into.size(), deadline_ ? MSG_DONTWAIT : 0);
    if (count < 0 && errno == EAGAIN) {
      await(POLLIN);
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) throw WireError{WireError::Reason::Ended};
    return static_cast<std::size_t>(count);
  }
}

void Channel::fill(std::size_t count) {
  if (received_ - taken_ >= count) return;
  std::copy(incoming_.begin() + static_cast<std::ptrdiff_t>(taken_),
            incoming_.begin() + static_cast<std::ptrdiff_t>(received_), incoming_.begin());
  received_ -= taken_;
  taken_ = 0;
  const std::size_t size = std::max(count, kEnoughToSend);
  if (incoming_.size() < size) incoming_.resize(size);
  if (incoming_.size() > std::max(size, kKeptIncoming)) {
    incoming_.resize(size);
    incoming_.shrink_to_fit();
  }
  while (received_ < count) received_ += receiveSome(std::span(incoming_).subspan(received_));
}

std::optional<Received> Channel::receiveIfCome() {
  if (received_ == taken_) {
    received_ = taken_ = 0;
    if (incoming_.empty()) incoming_.resize(kEnoughToSend);
    checkDeadline();
    const ssize_t count = recv(socket_, incoming_.data(), incoming_.size(), MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return std::nullopt;
    if (count <= 0) throw WireError{WireError::Reason::Ended};
    received_ = static_cast<std::size_t>(count);
  }
  return receive();
}

Received Channel::receive() { return receive(std::nullopt, {}); }

Received Channel::receive(Kind kind, std::span<char> room) { return receive(std::optional(kind), room); }

Received Channel::receive(std::optional<Kind> roomFor, std::span<char> room) {
  flush();
  fill(kHeaderSize);
  std::uint32_t length = 0;
  std::memcpy(&length, incoming_.data() + taken_, sizeof length);
  const auto kind = static_cast<Kind>(incoming_[taken_ + sizeof length]);
  if (length > kLargestBody) throw WireError{WireError::Reason::Garbled};
  taken_ += kHeaderSize;
  if (kind != roomFor) {
    fill(length);
    const std::string_view body(incoming_.data() + taken_, length);
    taken_ += length;
    return {kind, body};
  }
  // What has come of it already is taken from the buffer, and the rest read straight into the room.
  if (length > room.size()) throw WireError{WireError::Reason::Garbled};
  const std::size_t buffered = std::min<std::size_t>(length, received_ - taken_);
  std::memcpy(room.data(), incoming_.data() + taken_, buffered);
  taken_ += buffered;
  for (std::size_t got = buffered; got < length;) got += receiveSome(room.subspan(got, length - got));
  return {kind, {room.data(), length}};
}

}  // namespace varnel::wire
