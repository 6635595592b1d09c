/*
 * Runs a whole host on virtual time and checks what it delivers: ticks, frames, replies, input,
 * links and random draws. The fixture's timer and frame listener write into one string, so a
 * single comparison shows order as well as count. An hour of frames passes as fast as they can be
 * run.
 */
#include "platform/host/virtual_host.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/loopback_server.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class AVirtualHost : public testing::Test {
 protected:
  AVirtualHost() {
    host.stage().addFrameListener(host.stage(), [this] { story += 'F'; });
    timer.start();
  }

  VirtualHost host;
  /// An F for every frame and a t for every tick.
  std::string story;
  // Declared last: it needs the host's loop to exist, and is destroyed before the host.
  Timer timer{host.loop(), 10, [this] { story += 't'; }};
};

TEST_F(AVirtualHost, TicksFallBetweenFramesWithoutDrift) {
  constexpr int kFramesInAnHour = 216'000;
  host.runFrames(3);
  // Frames fall at 16.7, 33.3 and 50 ms, so one, two and two ticks come before them; the tick at
  // 50 precedes its frame.
  EXPECT_EQ(story, "tFttFttF");
  host.runFrames(kFramesInAnHour - 3);
  // Frames rounded to 17 ms would end at 3,672,000 instead.
  EXPECT_EQ(host.loop().now(), 3'600'000);
  EXPECT_EQ(story.size(), kFramesInAnHour + 360'000);
}

TEST_F(AVirtualHost, AFrameWaitsForRequestsInFlight) {
  const LoopbackServer server({{"/", {.body = "R"}}});
  const auto ask = [&](auto done) { host.loop().http().send({server.address()}, done); };
  ask([&](const HttpReply& first) {
    story += first.body;
    // Asked from within the first reply, so the frame must also wait for a request that begins
    // during its wait.
    ask([&](const HttpReply& second) { story += second.body; });
  });
  host.runFrames(1);
  EXPECT_EQ(story, "tRRF");
}

TEST_F(AVirtualHost, NothingIsDeliveredAfterExit) {
  host.stage().addEventListener(Event::POINTER_DOWN, [&] { story += "down"; });
  host.loop().post([&] { host.exit(); });
  host.loop().post([&] { story += "task"; });
  host.loop().http().send({"no address"}, [&](const HttpReply&) { story += "reply"; });
  host.runFrames(5);
  host.tap({1, 1});
  // The exit comes before the first tick at 10, so not even a t or an F is noted.
  EXPECT_EQ(story, "");
}

TEST_F(AVirtualHost, OpensOnlyWebLinks) {
  std::vector<std::string> lines;
  host.log = Log([&](std::string_view line) { lines.emplace_back(line); });
  for (const char* address : {"HTTPS://example.org/", "file:///etc/passwd", "--help"}) host.openLink(address);
  EXPECT_THAT(host.linksOpened(), ElementsAre("HTTPS://example.org/"));
  EXPECT_THAT(lines, ElementsAre(StartsWith("error: file:"), StartsWith("error: --help")));
}

TEST(VirtualRandom, TheSeedDecidesTheDrawsUntilTheyAreFixed) {
  VirtualHost host(7);
  const double first = host.random();
  EXPECT_EQ(first, VirtualHost(7).random());
  EXPECT_NE(first, VirtualHost(8).random());

  double sum = 0;
  for (int draw = 0; draw < 1000; ++draw) sum += host.random();
  // The sum of 1000 even draws has a standard deviation of about 9, so 30 is a wide margin.
  EXPECT_NEAR(sum, 500, 30);

  host.fixRandom(0);
  EXPECT_EQ(host.random(), 0);
}

}  // namespace
}  // namespace varnel
