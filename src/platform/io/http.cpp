/*
 * Carries HTTP requests forward on libcurl's multi interface, without a thread of its own. `send`
 * sets up a `Transfer` and hands it to the shared `Session`; `poll` lets the library work, passes
 * each ended transfer to `arrive`, and then calls back for one that has finished. `arrive` either
 * settles the reply or calls `start` again for a redirect, so that every hop undergoes the same
 * checks. A request refused at the outset is only marked as finished, so its callback also waits
 * for a `poll`.
 */
#include "platform/io/http.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

namespace varnel {
namespace {

// For each hop, not for the whole request, since every redirect starts a new transfer.
constexpr long kTimeOutSeconds = 20;
constexpr long kMostRedirects = 5;
constexpr std::size_t kLargestReply = 16UL << 20;

bool hasScheme(std::string_view address, std::string_view scheme) {
  return address.size() > scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
}

// Works on bytes, so "é" in UTF-8 becomes "%C3%A9"; a space becomes "%20", not "+".
std::string encoded(std::string_view text) {
  std::string out;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    const bool plain =
        (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(character) != std::string_view::npos;
    out += plain ? std::string(1, character) : fmt::format("%{:02X}", byte);
  }
  return out;
}

/// The hosts that the environment exempts from its proxy, and this machine, which no proxy could reach.
std::string directHosts() {
  // The lower-case name wins, even when it is set but empty.
  const char* exempt = std::getenv("no_proxy");
  if (!exempt) exempt = std::getenv("NO_PROXY");
  const std::string_view hosts = exempt ? exempt : "";
  return hosts == "*" ? "*" : fmt::format("localhost,127.0.0.0/8,::1,{}", hosts);
}

}  // namespace

std::string encodeForm(const FormVariables& variables) {
  std::string form;
  for (const auto& [name, value] : variables) form += (form.empty() ? "" : "&") + encoded(name) + "=" + encoded(value);
  return form;
}

bool isWebAddress(std::string_view address) {
  // `char` may be signed, so bytes from 0x80 up can be negative; they are not control characters
  // here.
  const auto isControl = [](char byte) { return byte >= 0 && byte < ' '; };
  return (hasScheme(address, "http://") || hasScheme(address, "https://")) && std::ranges::none_of(address, isControl);
}

struct HttpClient::Session {
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  Session(const Session&) = delete;
  ~Session() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
};

struct HttpClient::Transfer {
  Transfer(CURLM* owner, std::function<void(HttpReply)> callback) : multi(owner), done(std::move(callback)) {}
  Transfer(const Transfer&) = delete;
  // Needs the multi handle still alive: `HttpClient` declares `session_` before `transfers_`, so
  // the transfers go first.
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }

  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    // Taking fewer bytes than offered makes the library stop with `CURLE_WRITE_ERROR`, which
    // `arrive` reports as too large.
    if (text.size() + count > kLargestReply) return 0;
    text.append(bytes, count);
    return count;
  }

  void start(const std::string& address) {
    if (!isWebAddress(address)) return fail("only http and https addresses are requested");
    // `secure` remembers the hop before: http may lead to https, but never back.
    if (secure && !hasScheme(address, "https://")) return fail("it was redirected from https to http");
    secure = hasScheme(address, "https://");
    // Drops the body that came with a redirect, which would otherwise stand before the final one.
    reply.body.clear();
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_multi_add_handle(multi, easy);
  }

  void fail(std::string reason) {
    reply = {.failure = std::move(reason)};
    finished = true;
  }

  // Redirects are followed here, since the library would let one fall back to http after another had led to https.
  void arrive(CURLcode result) {
    curl_multi_remove_handle(multi, easy);
    if (result != CURLE_OK)
      return fail(result == CURLE_WRITE_ERROR ? "the reply is too large" : curl_easy_strerror(result));

    long status = 0;
    const char* redirect = nullptr;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &redirect);
    if (redirect) {
      // Five redirects are followed; the sixth fails.
      if (++redirects > kMostRedirects) return fail("it was redirected too often");
      const bool keepsMethod = status == 307 || status == 308;
      // Copied, since the library owns the string and may free it once the handle is used again.
      const std::string next = redirect;
      // After 301, 302 or 303 a POST goes on as a GET without its form; 307 and 308 repeat it as
      // it was.
      if (!keepsMethod) curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
      return start(next);
    }
    if (status / 100 != 2) return fail(fmt::format("the server answered with status {}", status));
    finished = true;
  }

  CURLM* const multi;
  CURL* const easy = curl_easy_init();
  std::function<void(HttpReply)> done;
  HttpReply reply;
  long redirects = 0;
  bool secure = false;
  bool finished = false;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::send(const HttpRequest& request, std::function<void(HttpReply)> done) {
  if (!session_) session_ = std::make_unique<Session>();
  Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>(session_->multi, std::move(done)));
  curl_easy_setopt(transfer.easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer.easy, CURLOPT_NOPROXY, directHosts().c_str());
  curl_easy_setopt(transfer.easy, CURLOPT_TIMEOUT, kTimeOutSeconds);
  curl_easy_setopt(transfer.easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer.easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
  // The address stays valid while `transfers_` grows, because each `Transfer` has its own
  // allocation.
  curl_easy_setopt(transfer.easy, CURLOPT_WRITEDATA, &transfer.reply.body);
  // The library copies the form, so `request` need not outlive this call.
  if (request.body) curl_easy_setopt(transfer.easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
  transfer.start(request.address);
}

void HttpClient::poll(int waitMs) {
  if (!busy()) return;
  // With a callback already due, there is no waiting.
  if (std::ranges::none_of(transfers_, &Transfer::finished))
    curl_multi_poll(session_->multi, nullptr, 0, waitMs, nullptr);
  int count = 0;
  curl_multi_perform(session_->multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(session_->multi, &count)) {
    (*std::ranges::find(transfers_, message->easy_handle, &Transfer::easy))->arrive(message->data.result);
  }

  // One at a time, since a callback may send another request or end the application.
  const auto found = std::ranges::find_if(transfers_, &Transfer::finished);
  if (found == transfers_.end()) return;
  // Taken out of the list before the callback, which may add to `transfers_` and so move its
  // elements. Others that have finished wait for the next `poll`.
  const std::unique_ptr<Transfer> transfer = std::move(*found);
  transfers_.erase(found);
  transfer->done(std::move(transfer->reply));
}

}  // namespace varnel
