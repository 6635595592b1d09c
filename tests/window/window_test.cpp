#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "platform/decoding/under_sanitizer.h"
#include "platform/io/files.h"

#include "support/sample_files.h"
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

}  // namespace
}  // namespace varnel
