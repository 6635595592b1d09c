/*
 * Starts the varnel program itself and checks what it prints, how it refuses to start and where it
 * looks for its game. No test here needs a real display: two take it away, and the third uses
 * SDL's dummy drivers.
 */
#include <filesystem>
#include <string>

#include "tools/outcomes.h"

namespace varnel {
namespace {

using testing::HasSubstr;

// Naming only x11 and wayland keeps SDL from falling back to a driver that needs no display, so
// this holds on a desktop too.
Process varnelWithoutDisplay(Process::Command arguments) {
  arguments.insert(arguments.begin(), {"--unset=DISPLAY", "--unset=WAYLAND_DISPLAY", "--unset=XDG_RUNTIME_DIR",
                                       "SDL_VIDEODRIVER=x11,wayland", VARNEL_PROGRAMS "/varnel"});
  return Process(arguments);
}

TEST(Varnel, TellsItsOptionsAndVersion) {
  EXPECT_THAT(outputOf(varnelWithoutDisplay({"--help"})), HasSubstr("--fullscreen"));
  EXPECT_THAT(outputOf(varnelWithoutDisplay({"--version"})), testing::ContainsRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

TEST(Varnel, SaysInOneLineWhyItCannotStart) {
  const TempFolder folder;
  // The empty script lets the last case get past the search for a game and fail at the display.
  folder.write("game/script/MainSLG.vf", "");
  for (const auto& [arguments, cause] : {std::pair<Process::Command, std::string>{{"--bogus"}, "--bogus"},
                                         {{"--game"}, "--game"},
                                         {{"novalue"}, "novalue"},
                                         {{"--game", folder.path()}, "script/MainSLG.vf"},
                                         {{"--game", folder.path() / "game"}, "no display"}}) {
    EXPECT_THAT(errorOf(varnelWithoutDisplay(arguments)), HasSubstr(cause));
  }
}

// Starting in / without --game leaves only the program's own place to go by. The script closes the
// game, so the process ends by itself.
TEST(Varnel, FindsTheBundledGameFromItsOwnPlace) {
  for (const char* game : {"campaign", "share/varnel/campaign"}) {
    const TempFolder folder;
    folder.write(std::filesystem::path(game) / "script/MainSLG.vf", "HalvekGame.close();");
    std::filesystem::create_directory(folder.path() / "bin");
    std::filesystem::copy_file(VARNEL_PROGRAMS "/varnel", folder.path() / "bin/varnel");
    outputOf(Process({"--chdir=/", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", folder.path() / "bin/varnel"}));
  }
}

}  // namespace
}  // namespace varnel
