/*
 * Runs the HTTP client against small servers on this machine and checks both the replies and the
 * requests the servers recorded. Each fetch makes a client of its own, sends one request and polls
 * until the client is idle, so the tests can be written as if the calls were blocking. A reply
 * carries either a body or a reason for failure.
 */
#include "platform/io/http.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "support/loopback_server.h"

namespace varnel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Optional;

HttpReply fetch(const HttpRequest& request) {
  HttpClient client;
  std::optional<HttpReply> reply;
  // The callback writes into a local, which is fine because the loop below does not leave before
  // the client is done.
  client.send(request, [&](HttpReply arrived) { reply = std::move(arrived); });
  EXPECT_FALSE(reply) << "the callback ran inside send";
  while (client.busy()) client.poll(100);
  // If the client went idle without calling back, this throws and the test fails.
  return reply.value();
}

TEST(Http, SendsGetAndPost) {
  LoopbackServer server({{"/a", {.body = "回\0答"s}}});
  const std::string form = encodeForm({{"名", "a b&c=d"}, {"e", ""}});
  // A space becomes %20 and not a plus, 名 becomes its three UTF-8 bytes, and an empty value keeps
  // its equals sign.
  EXPECT_EQ(form, "%E5%90%8D=a%20b%26c%3Dd&e=");
  EXPECT_THAT(fetch({server.address() + "/a?k=1"}), FieldsAre("回\0答"s, std::nullopt));
  fetch({server.address() + "/a", form});
  // An empty form still makes a POST; a request without a form is a GET, as the record below
  // shows.
  fetch({server.address() + "/a", ""});
  EXPECT_THAT(server.requests(),
              ElementsAre(FieldsAre("GET", "/a?k=1", ""), FieldsAre("POST", "/a", form), FieldsAre("POST", "/a", "")));
}

TEST(Http, ARedirectKeepsTheFormOnlyWhenItsStatusSaysSo) {
  // Each answer is a body, a status and the address to go on to. The 307 repeats the POST with its
  // form, while the 302 turns it into a GET without one.
  LoopbackServer server({{"/307", {"x", 307, "/302"}}, {"/302", {"y", 302, "/end"}}, {"/end", {"end"}}});
  EXPECT_EQ(fetch({server.address() + "/307", "k=1"}).body, "end");
  EXPECT_THAT(server.requests(), ElementsAre(FieldsAre("POST", "/307", "k=1"), FieldsAre("POST", "/302", "k=1"),
                                             FieldsAre("GET", "/end", "")));
}

TEST(Http, AFailedRequestGivesItsReasonAndNoBody) {
  LoopbackServer server({{"/broken", {"page", 500}},
                         {"/circle", {"page", 302, "/circle"}},
                         {"/file", {"page", 302, "file:///etc/passwd"}},
                         {"/huge", {std::string(17 << 20, 'x')}}});
  // The temporary server ends with this statement, which leaves an address where no one should be
  // listening.
  const std::string closed = LoopbackServer({{"/", {.status = 200}}}).address();
  for (const auto& [address, reason] : {std::pair{server.address() + "/broken", "status 500"},
                                        {server.address() + "/circle", "redirected too often"},
                                        {server.address() + "/file", "only http and https"},
                                        {server.address() + "/huge", "too large"},
                                        {closed, "connect"},
                                        {"file:///etc/passwd", "only http and https"},
                                        {"api/score", "only http and https"},
                                        {server.address() + "/\r\nHeader: x", "only http and https"}}) {
    // The body must be empty even where the server sent "page". The address rule holds for the
    // target of a redirect as well as for the first address.
    EXPECT_THAT(fetch({address}), FieldsAre("", Optional(HasSubstr(reason)))) << address;
  }
}

TEST(Http, ThisMachineIsNeverAskedThroughAProxy) {
  // A proxy is sent the whole address in the request line, so that is what its answer is filed
  // under.
  LoopbackServer proxy({{"http://far.invalid/", {.body = "by proxy"}}});
  LoopbackServer server({{"/", {.body = "direct"}}});
  setenv("http_proxy", proxy.address().c_str(), 1);
  // Either spelling could exempt hosts from the proxy and so decide the result instead of the
  // client.
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  EXPECT_EQ(fetch({server.address() + "/"}).body, "direct");
  EXPECT_EQ(fetch({"http://far.invalid/"}).body, "by proxy");
  unsetenv("http_proxy");
}

}  // namespace
}  // namespace varnel
