#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnel {

using FormVariables = std::vector<std::pair<std::string, std::string>>;

/// "name=value" pairs, URL-encoded and joined by "&".
std::string encodeForm(const FormVariables& variables);

/// Whether the address is an http or https one: the only kinds that are requested or opened.
bool isWebAddress(std::string_view address);

struct HttpRequest {
  std::string address;
  /// With a body the request is a POST of that form, without one a GET.
  std::optional<std::string> body;
};

struct HttpReply {
  std::string body;
  /// Why the request failed, an error status included.
  std::optional<std::string> failure;
};

/// Requests that never block: each is carried a little further by every `poll`.
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();

  /// `done` is called exactly once, from a later `poll`.
  void send(const HttpRequest& request, std::function<void(HttpReply)> done);
  bool busy() const { return !transfers_.empty(); }
  /// Waits at most `waitMs` for something to happen.
  void poll(int waitMs = 0);

 private:
  struct Session;
  struct Transfer;

  /// Made by the first request, since most games send none.
  std::unique_ptr<Session> session_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace varnel
