/*
 * Drives the loaders and the network requests against a temporary folder and a loopback server. A
 * load that has been started delivers nothing until the host runs a frame, so a test can still add
 * listeners after the start. Event types, log lines, replies and failures are collected in the
 * fixtures' members and compared afterwards; loops empty the lists between rounds with
 * std::exchange.
 */
#include "engine/core/v_event.h"
#include "engine/engine_test.h"
#include "engine/loading/v_image_loader.h"
#include "engine/loading/v_net.h"
#include "engine/loading/v_url_loader.h"
#include "support/loopback_server.h"
#include "support/sample_files.h"
#include "support/temp_folder.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Paths = std::vector<std::string>;

class Loading : public EngineTest {
 protected:
  Loading() {
    folder.write("note.txt", "hello");
    folder.write("1.png", pngFile(1, 1, opaque(0)));
    folder.write("2.png", pngFile(2, 2, opaque(0)));
    folder.write("pack.zip", makeResourcePack({{"lib.png", pngFile(3, 3, opaque(0))}, {"Se06.wav", wavFile()}}));
    host.log = Log([this](std::string_view line) { lines.emplace_back(line); });
  }

  void record(EventDispatcher& loader) {
    for (const EventType type : {Event::COMPLETE, Event::IO_ERROR, VEvent::ONE_COMPLETE}) {
      loader.addEventListener(type, [this](const Event& event) { events.push_back(event.type); });
    }
  }

  TempFolder folder;
  VGlobal global{host, GameFolder(folder.path())};
  std::vector<EventType> events;
  std::vector<std::string> lines;
};

TEST_F(Loading, AFileArrivesLaterThoughNobodyHoldsItsLoader) {
  std::string seen;
  {
    // The owner goes out of scope before the frame runs, so the pending load must keep the loader
    // alive; otherwise the reference captured by the listeners would dangle.
    const auto owner = std::make_shared<VURLLoader>(global);
    VURLLoader& loader = *owner;
    loader.addEventListener(Event::PROGRESS, [&](const Event& event) { seen += std::to_string(event.bytesLoaded); });
    loader.addEventListener(Event::COMPLETE, [&] {
      loader.die();
      seen += loader.data;
    });
    loader.load("note.txt");
  }
  EXPECT_EQ(seen, "");
  host.runFrames(1);
  // The 5 is bytesLoaded for the five bytes of the note, and hello is data read after die(), which
  // therefore must not clear it.
  EXPECT_EQ(seen, "5hello");
}

TEST_F(Loading, APackOutlivesItsLoaderAndAnswersByKind) {
  const auto loader = std::make_shared<VLoader>(global);
  loader->load("pack.zip");
  host.runFrames(1);
  // Taken before die(), which empties the loader's content; this shared pointer then keeps the
  // pack alive.
  const auto pack = std::get<std::shared_ptr<const ResourcePackRoot>>(loader->content());
  loader->die();

  EXPECT_EQ(loader->content(), LoadedContent{});
  EXPECT_EQ(VGlobal::getBitmapData(pack.get(), "lib")->width(), 3);
  // Entries are asked for without their extension and by the getter of their kind: the sound is a
  // class, the picture a bitmap. A wrong kind, an unknown name or a null pack gives an empty
  // result.
  EXPECT_TRUE(VGlobal::getClass(pack.get(), "Se06"));
  EXPECT_FALSE(VGlobal::getClass(pack.get(), "lib"));
  EXPECT_FALSE(VGlobal::getBitmapData(pack.get(), "Se06"));
  EXPECT_FALSE(VGlobal::getBitmapData(pack.get(), "absent"));
  EXPECT_FALSE(VGlobal::getBitmapData(nullptr, "lib"));
}

TEST_F(Loading, OnePictureComesFromAPathOrFromBytes) {
  using Source = VImageLoader::Source;
  for (const Source& source : {Source{"2.png"}, Source{VImageLoader::Bytes{pngFile(2, 2, 0)}}}) {
    const auto loader = VImageLoader::start(global, source);
    record(*loader);
    host.runFrames(1);
    // A single source ends with COMPLETE alone, without ONE_COMPLETE, and then drops its
    // listeners.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Event::COMPLETE));
    EXPECT_EQ(loader->data->width(), 2);
    EXPECT_FALSE(loader->hasEventListener(Event::COMPLETE));
  }
}

TEST_F(Loading, AListLoadsInOrder) {
  const auto loader = VImageLoader::start(global, Paths{"2.png", "2.png", "1.png"});
  record(*loader);
  host.runFrames(1);
  // The last picture reports COMPLETE in place of ONE_COMPLETE. The repeated path fills two places
  // of dateArray, and loadIndex ends at the length of the list.
  EXPECT_THAT(events, ElementsAre(VEvent::ONE_COMPLETE, VEvent::ONE_COMPLETE, Event::COMPLETE));
  ASSERT_THAT(loader->dateArray, SizeIs(3));
  EXPECT_EQ(loader->dateArray[2]->width(), 1);
  EXPECT_EQ(loader->loadIndex, 3);
}

TEST_F(Loading, AListStopsAtWhatIsNoPicture) {
  host.log.tracing = true;
  for (const char* path : {"absent.png", "../1.png", "note.txt", "pack.zip"}) {
    record(*VImageLoader::start(global, Paths{"1.png", path, "2.png"}));
    host.runFrames(1);
    // The first picture loads and the second entry fails, so the list ends there and 2.png sends
    // no event.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(VEvent::ONE_COMPLETE, Event::IO_ERROR)) << path;
    EXPECT_THAT(std::exchange(lines, {}), ElementsAre(HasSubstr("读取文件出错："))) << path;
  }
}

TEST_F(Loading, ADisposedLoaderLoadsNoMore) {
  const auto early = VImageLoader::start(global, "1.png");
  early->die();
  const auto midway = VImageLoader::start(global, Paths{"1.png", "2.png"});
  // Dying here also discards the picture that has just been loaded.
  midway->addEventListener(VEvent::ONE_COMPLETE, [&] { midway->die(); });
  host.runFrames(1);
  EXPECT_FALSE(early->data);
  EXPECT_THAT(midway->dateArray, IsEmpty());
}

TEST_F(Loading, ALoadThatNeverEndsLeavesNothingBehind) {
  std::weak_ptr<VImageLoader> loader;
  {
    VirtualHost otherHost;
    VGlobal otherGlobal(otherHost, GameFolder(folder.path()));
    loader = VImageLoader::start(otherGlobal, "1.png");
    // Nothing in this test owns the loader, yet it lives: the pending load holds it, and lets go
    // when the host is destroyed.
    EXPECT_FALSE(loader.expired());
  }
  EXPECT_TRUE(loader.expired());
}

class Requests : public Loading {
 protected:
  // Address, variables and both callbacks must be set before run(); one frame then delivers the
  // outcome. The & in the second value is there to show that it is escaped to %26.
  void send(const std::string& endpoint, INet::Method method, INet::ReplyKind kind) {
    global.url().setVariables(
        endpoint, {{"a", "1"}, {"b", "x&y"}}, [this](const std::string&) { ++failures; },
        [this](INet::Reply reply) { replies.push_back(std::move(reply)); });
    global.url().run(method, kind);
    host.runFrames(1);
  }

  LoopbackServer server{{{"/xml", {"<score>7</score>"}}, {"/json", {"[1]"}}}};
  std::vector<INet::Reply> replies;
  int failures = 0;
};

TEST_F(Requests, CarryTheirVariablesInTheAddressOrInTheBody) {
  host.fixRandom(0.25);
  send(server.address() + "/xml", INet::Method::Get, INet::TYPE_STRING);
  send(server.address() + "/xml", INet::Method::Post, INet::TYPE_XML);
  send(server.address() + "/json", INet::Method::Post, INet::TYPE_JSON);

  const auto requests = server.requests();
  ASSERT_THAT(requests, SizeIs(3));
  EXPECT_EQ(requests[0].target, "/xml?varnelrand=0.25&a=1&b=x%26y");
  // A POST keeps varnelrand in the address, with its trailing &, and moves the variables to the
  // body.
  EXPECT_EQ(requests[1].target, "/xml?varnelrand=0.25&");
  EXPECT_EQ(requests[1].body, "a=1&b=x%26y");
  ASSERT_THAT(replies, SizeIs(3));
  EXPECT_EQ(std::get<std::string>(replies[0]), "<score>7</score>");
  EXPECT_EQ(std::get<XmlElement>(replies[1]).text, "7");
  EXPECT_THAT(std::get<JsonValue::Array>(std::get<JsonValue>(replies[2]).value), SizeIs(1));
}

TEST_F(Requests, FailOnceAndGiveNoReply) {
  // Three ways to fail: a path the server lacks, an address that is no URL, and a reply that is
  // not JSON.
  send(server.address() + "/absent", INet::Method::Get, INet::TYPE_STRING);
  send("note.txt", INet::Method::Get, INet::TYPE_STRING);
  send(server.address() + "/xml", INet::Method::Get, INet::TYPE_JSON);
  EXPECT_EQ(failures, 3);
  EXPECT_TRUE(replies.empty());
}

}  // namespace
}  // namespace varnel
