#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace varnel {

/// A real HTTP server on 127.0.0.1, with a fixed reply for each path and 404 for the others.
class LoopbackServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    std::string location;
  };
  struct Request {
    std::string method;
    /// The path with its query.
    std::string target;
    std::string body;
  };

  explicit LoopbackServer(std::map<std::string, Reply> replies);
  ~LoopbackServer();

  /// "http://127.0.0.1:port".
  const std::string& address() const { return address_; }
  std::vector<Request> requests();

 private:
  void answer(int connection);

  const std::map<std::string, Reply> replies_;
  int socket_;
  std::string address_;
  std::mutex mutex_;
  std::vector<Request> requests_;
  std::thread thread_;
};

}  // namespace varnel
