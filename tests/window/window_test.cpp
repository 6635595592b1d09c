#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/types.h>

#include <sndfile.h>

#include "platform/decoding/under_sanitizer.h"
#include "platform/io/files.h"
#include "platform/io/resource_pack.h"

#include "support/sample_files.h"
#include "support/sound_files.h"
#include "support/virtual_display.h"
#include "tools/outcomes.h"

namespace varnel {
namespace {

constexpr Rgb kButton = 0x204060;
constexpr Rgb kPaint = 0xC08010;

/// A button that paints the stage's corner the first time, and closes the game the second time.
constexpr std::string_view kScript = R"(
  function pressed();
    if(@painted==1);
      HalvekGame.close();
    endif;
    Var.set(painted,1);
    HalvekSound.playMusic(broken.mp3);
    Layer.drawRect(-,0,0,100,100,0xC08010,1);
  endfunction;
  Load.img(plain,button.png);
  Button.add(-,button,,600,300,plain,plain,plain);
  Button.mouseup(button,pressed);
)";

class RealWindow : public testing::Test {
 protected:
  Process startGame() const {
    folder.write("script/MainSLG.vf", kScript);
    folder.write("button.png", pngFile(100, 50, opaque(kButton)));
    folder.write("broken.mp3", "ID3 and nothing that plays");
    return display.start({VARNEL_PROGRAMS "/varnel", "--game", folder.path(), "--storage", folder.path()});
  }

  void SetUp() override {
    display.xdotool({"search", "--sync", "--onlyvisible", "--name", "^Varnel$", "windowmove", "0", "0"});
    ASSERT_TRUE(comesToShow(650, 325, kButton)) << game.errors();
  }

  bool comesToShow(int x, int y, Rgb colour) const {
    return eventually([&] { return display.pixel(x, y) == colour; });
  }

  void click(int x, int y) const { display.xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}); }

  /// The sound that is none is reported, and the game plays on without it.
  void endsWell() {
    EXPECT_EQ(game.status(), 0);
    EXPECT_EQ(game.errors(),
              "error: script/MainSLG.vf:7: HalvekSound.playMusic(broken.mp3): broken.mp3: it is not a WAV, Ogg Vorbis "
              "or MP3 sound\n");
  }

  TempFolder folder;
  VirtualDisplay display;
  Process game = startGame();
};

TEST_F(RealWindow, AClickRunsTheButtonsFunction) {
  EXPECT_NE(display.pixel(50, 50), kPaint);
  click(650, 325);
  ASSERT_TRUE(comesToShow(50, 50, kPaint));
  click(650, 325);
  endsWell();
}

TEST_F(RealWindow, PictureAndPointerStretchWithTheWindow) {
  display.xdotool({"search", "--name", "^Varnel$", "windowsize", "1600", "720"});
  ASSERT_TRUE(comesToShow(1300, 490, kButton));
  click(1300, 490);
  ASSERT_TRUE(comesToShow(199, 149, kPaint));
  EXPECT_NE(display.pixel(203, 149), kPaint);
  EXPECT_NE(display.pixel(199, 153), kPaint);
  game.terminate();
  endsWell();
}

TEST(BundledGame, IsFoundAndAClickLeadsFromItsTitleIntoTheFirstScene) {
  const TempFolder storage;
  const VirtualDisplay display;
  Process game = display.start({VARNEL_PROGRAMS "/varnel", "--storage", storage.path()});
  display.xdotool({"search", "--sync", "--onlyvisible", "--name", "^Varnel$", "windowmove", "0", "0"});
  const auto isRed = [](Rgb colour) { return colour >> 16 > 0xB0 && (colour >> 8 & 0xFF) < 0x70; };
  const auto isBlue = [](Rgb colour) { return (colour & 0xFF) > (colour >> 16) + 0x30; };
  const auto isDark = [](Rgb colour) { return (colour & 0x808080) == 0; };

  ASSERT_TRUE(eventually([&] { return isRed(display.pixel(595, 100)) && isDark(display.pixel(580, 234)); }))
      << "the sun and a button";
  display.xdotool({"mousemove", "640", "234", "click", "1"});
  EXPECT_TRUE(eventually([&] { return isBlue(display.pixel(720, 120)); })) << "the river by the village";
  game.terminate();
  outputOf(std::move(game));
}

// Ten effects that each take their decoder to its deadline, then five pictures of 9 s each: while they load, one after
// the other, the window goes on drawing and answering, and a request to end is answered at once.
TEST(SlowFiles, NeitherHoldUpTheWindowNorItsEnd) {
  const TempFolder folder;
  const std::filesystem::path slow = VARNEL_FIXTURES "/hostile/game-fifteen-slow-files";
  for (const char* file : {"bomb.ogg", "music.ogg", "slow.jpg", "sound.zip"}) {
    folder.write(file, readFile(slow / file));
  }
  folder.write("button.png", pngFile(100, 50, opaque(kButton)));
  folder.write("script/MainSLG.vf",
               "function pressed();Layer.drawRect(-,0,0,100,100,0xC08010,1);endfunction;"
               "Load.img(plain,button.png);Button.add(-,button,,600,300,plain,plain,plain);"
               "Button.mouseup(button,pressed);" +
                   readFile(slow / "script/MainSLG.vf"));
  const VirtualDisplay display;
  Process game = display.start({VARNEL_PROGRAMS "/varnel", "--game", folder.path(), "--storage", folder.path()});
  display.xdotool({"search", "--sync", "--onlyvisible", "--name", "^Varnel$", "windowmove", "0", "0"});
  ASSERT_TRUE(eventually([&] { return display.pixel(650, 325) == kButton; })) << game.errors();

  std::this_thread::sleep_for(std::chrono::seconds(3));
  const auto clicked = std::chrono::steady_clock::now();
  display.xdotool({"mousemove", "650", "325", "click", "1"});
  ASSERT_TRUE(eventually([&] { return display.pixel(50, 50) == kPaint; }));
  EXPECT_LT(std::chrono::steady_clock::now() - clicked, std::chrono::seconds(1));

  std::this_thread::sleep_for(std::chrono::seconds(3));
  [[maybe_unused]] const auto asked = std::chrono::steady_clock::now();
  game.terminate();
  EXPECT_EQ(game.status(), 0);
  // Under the thread sanitizer SDL's search for sound cards, which the end waits for, takes seconds.
#if !defined(VARNEL_UNDER_THREAD_SANITIZER)
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
#endif
}

/// At once, to a person. Under a sanitizer, the game's check for leaks as it ends takes a good part of that by itself,
/// and the freeing of a large picture more, on a busy machine above all; under the thread sanitizer SDL's search for a
/// sound card takes longer.
#if defined(VARNEL_UNDER_SANITIZER)
constexpr auto kAtOnce = std::chrono::seconds(2);
#else
constexpr auto kAtOnce = std::chrono::seconds(1);
#endif

struct Ending {
  std::chrono::steady_clock::duration took{};
  /// Those that it ran meanwhile.
  std::set<pid_t> decoders;
};

/// Asks the game to end, and waits for its end.
Ending endingOf(Process& game) {
  const auto asked = std::chrono::steady_clock::now();
  game.terminate();
  Ending ending;
  while (game.running()) {
    std::ranges::copy(game.decoders(), std::inserter(ending.decoders, ending.decoders.end()));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ending.took = std::chrono::steady_clock::now() - asked;
  return ending;
}

/// A pack of five of the picture, by the names a to e.
std::string packOfFive(const std::string& picture) {
  std::map<std::string, std::string> entries;
  for (const char name : std::string_view("abcde")) entries[std::string(1, name)] = picture;
  return makeResourcePack(entries);
}

// Five of the largest pictures in a pack, each of which takes its decoder a while: asked to end while the first
// decodes, the game ends at once, with the status that it gives for that, starts no decoder for the rest, and leaves
// none behind.
TEST(SlowPack, EndsAtOnceWithTheGame) {
  const TempFolder folder;
  folder.write("large.zip", packOfFive(fixture("large/jpeg-8192x8192-progressive-444-13-scans.jpg")));
  folder.write("button.png", pngFile(100, 50, opaque(kButton)));
  folder.write("script/MainSLG.vf",
               "Load.img(plain,button.png);Button.add(-,button,,600,300,plain,plain,plain);"
               "Load.swf(large,large.zip);Layer.drawRect(-,0,0,100,100,0xC08010,1);");
  const VirtualDisplay display;
  Process game = display.start({VARNEL_PROGRAMS "/varnel", "--game", folder.path(), "--storage", folder.path()});
  display.xdotool({"search", "--sync", "--onlyvisible", "--name", "^Varnel$", "windowmove", "0", "0"});
  ASSERT_TRUE(eventually([&] { return display.pixel(650, 325) == kButton; })) << game.errors();

  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_NE(display.pixel(50, 50), kPaint) << "the pack has opened already";
  const std::vector<pid_t> running = game.decoders();
  ASSERT_EQ(running.size(), 1);
  const Ending ending = endingOf(game);
  EXPECT_LT(ending.took, kAtOnce);
  EXPECT_EQ(game.status(), 0);
  EXPECT_TRUE(std::ranges::all_of(ending.decoders, [&](pid_t each) { return each == running[0]; }))
      << "a decoder started after the request to end";
  EXPECT_TRUE(eventually([&] { return hasEnded(running[0]); }));
}

// A decoder that is not locked, as under the address sanitizer, could leave a process in a session of its own that
// holds its end of the socket, and then answer nothing. Asked to end while it decodes the first picture of a pack, a
// game beside such a decoder ends at once all the same, and that process with it.
TEST(SlowPack, WhoseDecoderLeftAProcessInASessionOfItsOwnEndsAtOnceWithIt) {
  const TempFolder folder;
  const std::filesystem::path programs = folder.path() / "programs";
  std::filesystem::create_directories(programs);
  std::filesystem::copy_file(VARNEL_PROGRAMS "/varnel", programs / "varnel");
  folder.write("programs/varnel-decoder",
               "#!/bin/sh\n"
               "echo $$ >>\"$0.started\"\n"
               "exec 3<&0\n"
               "setsid sh -c 'echo $$ >>\"$1\"; exec sleep 60' sh \"$0.grandchild\" <&3 &\n"
               "exec sleep 60\n");
  std::filesystem::permissions(programs / "varnel-decoder", std::filesystem::perms::owner_all);
  folder.write("game/slow.zip", packOfFive(pngFile(1, 1, 0)));
  folder.write("game/script/MainSLG.vf", "Load.swf(slow,slow.zip);");
  const auto numbersIn = [&](const char* name) {
    std::ifstream file(programs / name);
    std::vector<pid_t> numbers;
    for (pid_t number = 0; file >> number;) numbers.push_back(number);
    return numbers;
  };

  const VirtualDisplay display;
  Process game = display.start({programs / "varnel", "--game", folder.path() / "game", "--storage", folder.path()});
  ASSERT_TRUE(eventually([&] { return !numbersIn("varnel-decoder.grandchild").empty(); })) << game.errors();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_LT(endingOf(game).took, kAtOnce);
  EXPECT_EQ(game.status(), 0);
  EXPECT_EQ(numbersIn("varnel-decoder.started").size(), 1);
  const std::vector<pid_t> grandchild = numbersIn("varnel-decoder.grandchild");
  EXPECT_TRUE(eventually([&] { return std::ranges::all_of(grandchild, hasEnded); }));
  for (const pid_t each : grandchild) {
    if (!hasEnded(each)) kill(each, SIGKILL);
  }
}

// Short effects end all the time while the script changes the music at every frame: the audio's thread and the loop
// never hold each other up, so the window goes on drawing, and a request to end is answered at once.
TEST(SoundsInFlight, NeitherFreezeTheWindowNorItsEnd) {
  using namespace std::chrono_literals;
  constexpr Rgb kOther = 0x10C080;
  std::string stops;
  for (int stop = 0; stop < 400; ++stop) stops += "HalvekSound.stopMusic();";
  struct Case {
    const char* name;
    std::string sounds;
  };
  for (const auto& [name, sounds] : {
           Case{"music", "HalvekSound.playEffect(e);Wait.time(2);HalvekSound.playMusic(m.wav);Wait.time(0);"},
           // A tick, not none: a wait of none that begins in a tick ends in it, so the loop would run up to a thousand
           // times a tick, as fast as the script runs, and the frame would wait for that.
           Case{"stops", "HalvekSound.playEffect(e);" + stops + "Wait.time(1);"},
       }) {
    const TempFolder folder;
    folder.write("sound.zip",
                 makeResourcePack({{"e.wav", encodedSound(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 88)}}));
    folder.write("m.wav", encodedSound(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 44100));
    // The corner changes colour every few rounds of sounds, so that each frame drawn shows whether the loop goes on.
    const std::string rounds = sounds + sounds + sounds;
    folder.write("script/MainSLG.vf", "Load.swf(sound,sound.zip);Mark.loop;Layer.drawRect(-,0,0,100,100,0xC08010,1);" +
                                          rounds + "Layer.drawRect(-,0,0,100,100,0x10C080,1);" + rounds +
                                          "Mark.goto(loop);");
    const VirtualDisplay display;
    // SDL's driver that writes the mix to a file, at a real device's pace.
    Process game = display.start({"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/dev/null", VARNEL_PROGRAMS "/varnel",
                                  "--game", folder.path(), "--storage", folder.path()});
    display.xdotool({"search", "--sync", "--onlyvisible", "--name", "^Varnel$", "windowmove", "0", "0"});
    ASSERT_TRUE(eventually([&] { return display.pixel(50, 50) == kPaint; })) << game.errors();

    // A frozen window stays as it is; this one changes within a tenth of a second or so.
    const auto comesToShow = [&](Rgb colour) {
      const auto asked = std::chrono::steady_clock::now();
      while (display.pixel(50, 50) != colour) {
        if (std::chrono::steady_clock::now() - asked > 2s) return false;
        std::this_thread::sleep_for(5ms);
      }
      return true;
    };
    for (const auto end = std::chrono::steady_clock::now() + 6s; std::chrono::steady_clock::now() < end;) {
      ASSERT_TRUE(comesToShow(kOther) && comesToShow(kPaint)) << name;
    }
    game.terminate();
    EXPECT_EQ(game.statusWithin(1s), 0) << name;
    EXPECT_EQ(game.errors(), "") << name;
  }
}

}  // namespace
}  // namespace varnel
