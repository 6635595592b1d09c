/*
 * Serves fixed replies over a real socket, on one background thread that takes connections one at
 * a time. The constructor binds and listens before it starts the thread, so a client can connect
 * as soon as it has the address. Each request is recorded under the mutex, for the test's thread
 * to read as a copy.
 */
#include "support/loopback_server.h"

#include <array>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace varnel {

LoopbackServer::LoopbackServer(std::map<std::string, Reply> replies)
    : replies_(std::move(replies)), socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port stays zero, so the system picks a free one, and getsockname below writes it back into
  // this structure.
  sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof place;
  auto* generic = reinterpret_cast<sockaddr*>(&place);
  if (bind(socket_, generic, size) != 0 || listen(socket_, 8) != 0 || getsockname(socket_, generic, &size) != 0) {
    throw std::runtime_error("no loopback socket");
  }
  address_ = fmt::format("http://127.0.0.1:{}", ntohs(place.sin_port));
  thread_ = std::thread([this] {
    // The loop ends when accept fails, which the destructor brings about.
    for (int connection = 0; (connection = accept(socket_, nullptr, nullptr)) >= 0; close(connection))
      answer(connection);
  });
}

LoopbackServer::~LoopbackServer() {
  // Shutting the socket down wakes the thread from accept. It is closed only after the join, so
  // the thread never uses a descriptor number that may have been given out again.
  shutdown(socket_, SHUT_RDWR);
  thread_.join();
  close(socket_);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::answer(int connection) {
  std::string received;
  const auto receiveMore = [&] {
    std::array<char, 4096> chunk{};
    const ssize_t count = read(connection, chunk.data(), chunk.size());
    if (count > 0) received.append(chunk.data(), count);
    return count > 0;
  };
  while (received.find("\r\n\r\n") == std::string::npos) {
    if (!receiveMore()) return;
  }
  const std::size_t bodyStart = received.find("\r\n\r\n") + 4;
  const std::size_t lengthField = received.find("Content-Length: ");
  // A missing field gives npos, which is not below bodyStart, so the length is 0. The same words
  // inside a body are ignored likewise.
  const std::size_t length = lengthField < bodyStart ? std::stoul(received.substr(lengthField + 16)) : 0;
  while (received.size() < bodyStart + length) {
    if (!receiveMore()) return;
  }

  Request request{.body = received.substr(bodyStart)};
  std::istringstream(received) >> request.method >> request.target;
  // The query is cut off for the lookup only: "/a?b=1" finds the reply for "/a", while the
  // recorded target keeps it all.
  const auto found = replies_.find(request.target.substr(0, request.target.find('?')));
  // The body of the 404 is a statement, so a client that ran an error page as a script would set
  // errorPageRan.
  const Reply reply = found == replies_.end() ? Reply{"Var.set(errorPageRan,1);", 404} : found->second;
  {
    // Recorded before the reply goes out, so a client that has its reply also finds its request in
    // the list.
    const std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
  }
  const std::string text =
      fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", reply.status,
                  reply.body.size(), reply.location.empty() ? "" : "Location: " + reply.location + "\r\n", reply.body);
  // Without the flag, a client that has hung up would end the test program with SIGPIPE.
  send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace varnel
