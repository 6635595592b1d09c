/*
 * Checks how a script fetches further statements from a server, using a local one that answers
 * with fixed replies. A request holds the script until its reply has come; the reply then runs as
 * script before the next statement, or the error function runs in its place. Links are only handed
 * to the host.
 */
#include "script/trail_game.h"
#include "support/loopback_server.h"

namespace varnel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Url : public testing::Test {
 protected:
  // The errors are taken before the game goes out of scope and replace those of the call before,
  // so a test sees the lines of its latest call.
  std::string trailOf(std::string_view statements) {
    TrailGame game(statements, {.parameters = {{"server", server.address()}}});
    game.frames(5);
    errors = game.takeErrors();
    return game.trail();
  }

  LoopbackServer server{{
      {"/news", {"Call.log(1);/* Call.log(x); */Call.log(2);"}},
      {"/empty", {""}},
      {"/broken", {"Call.log(x);", 500}},
  }};
  std::vector<std::string> errors;
};

TEST_F(Url, TheReplyRunsBeforeTheNextStatement) {
  // From a=1=2 only a=1 is sent, and b goes without a value. In the posted body the character
  // becomes its three UTF-8 bytes and & becomes %26, so it cannot split the field. The empty reply
  // just lets the script go on.
  EXPECT_EQ(trailOf("Url.get(@server/news,a=1=2,b);Call.log(a);Url.post(@server/empty,c=兵&,d=4);Call.log(b);"),
            "12ab");
  EXPECT_THAT(errors, testing::IsEmpty());

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_THAT(requests[0].target, AllOf(HasSubstr("varnelrand="), HasSubstr("a=1&b")));
  EXPECT_EQ(requests[1].method, "POST");
  EXPECT_EQ(requests[1].body, "c=%E5%85%B5%26&d=4");
}

TEST_F(Url, AFailureRunsTheErrorFunctionInsteadOfTheReply) {
  // The body of /broken would log x, so the trails also show that a reply with status 500 is not
  // run.
  for (const std::string address : {"@server/broken", "@server/missing", "file:/etc/passwd"}) {
    const std::string request = "Url.get(" + address + ");Call.log(a);";
    // Two requests show that the error function stays set after its first use. A name without a
    // function lets the script go on; with no Url.error at all the script halts.
    EXPECT_EQ(trailOf("function sorry();Call.log(!);endfunction;Url.error(sorry);" + request + request), "!a!a");
    EXPECT_EQ(trailOf("Url.error(undefined);" + request), "a");
    EXPECT_EQ(trailOf(request), "");
    EXPECT_THAT(errors, oneErrorWith("Url.get(", "halted"));
  }
}

TEST_F(Url, AReplyThatComesOnceItsWaitIsLeftIsDropped) {
  for (const std::string address : {"@server/news", "@server/broken"}) {
    TrailGame game("Wait.time(5);Call.log(s);Url.get(" + address + ");Call.log(a);",
                   {.parameters = {{"server", server.address()}}});
    // To the tick that sends the request, and not yet to the frame that takes the reply.
    game.host().runFor(44.5);
    // If the request has not been reached yet, the rest would prove nothing, so the test stops
    // here.
    ASSERT_EQ(game.trail(), "s");
    game.run("Exit.run()");
    game.frames(5);
    // Neither the statements of the reply nor a failure may reach the script now, and no error
    // line may appear either.
    EXPECT_EQ(game.trail(), "s") << address;
    EXPECT_THAT(game.takeErrors(), testing::IsEmpty()) << address;
  }
}

TEST_F(Url, GotoOpensALinkAndAnUnknownOperationIsPassedOverWithALine) {
  TrailGame game("Url.goto(https,example.org/a);Url.other();Url.goto(http,example.org,_blank);Call.log(a);");
  EXPECT_THAT(game.host().linksOpened(), testing::ElementsAre("https://example.org/a", "http://example.org"));
  EXPECT_EQ(game.trail(), "a");
  EXPECT_THAT(game.takeErrors(),
              testing::ElementsAre(testing::EndsWith("Url.other(): no such operation, so it is passed over")));
}

}  // namespace
}  // namespace varnel
