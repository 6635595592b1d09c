/*
 * Plays the story with seed 1 and writes PNG files into the folder named by the one argument. The
 * pictures of the story are taken from the afterFrame hook, in the midst of play, while
 * playUntil() drives the game on. Exceptions end in main(), which prints them and returns a
 * failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/io/files.h"
#include "playthrough/player/player.h"
#include "support/temp_folder.h"

namespace varnel::playthrough {
namespace {

/// Plays the story, and takes each of the README's pictures the first time that its moment comes.
void takePictures(const std::filesystem::path& folder) {
  const TempFolder storage;
  Player player({VARNEL_CAMPAIGN, storage.path()}, 1);
  Console& console = player.console;

  std::set<std::string> taken;
  const auto take = [&](const std::string& name, bool now, std::string_view pointedAt = {}) {
    constexpr int kFramesToSettle = 300;
    // The order matters: while now is false the name stays free for a later frame. Once it is
    // entered, insert() reports it as present, so a moment that lasts many frames gives one
    // picture.
    if (!now || !taken.insert(name).second) return;
    if (!pointedAt.empty()) console.host().move(middleOf(console.findText(pointedAt).value()));
    console.host().runFrames(kFramesToSettle);
    replaceFile(folder / (name + ".png"), console.host().screen().png());
  };
  console.afterFrame = [&] {
    take("scene", player.place() == "village" && console.showsSpeech());
    take("shop", player.place() == "camp" && console.shows("購入"), "購入");
    take("battle", player.place() == "marsh" && player.round() == 3 && console.shows("策略"));
  };

  take("title", true);
  player.playUntil("council");
}

}  // namespace
}  // namespace varnel::playthrough

int main(int argc, char** argv) try {
  if (argc != 2) throw std::invalid_argument("usage: varnel-screenshots FOLDER");
  varnel::playthrough::takePictures(argv[1]);
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  fmt::print(stderr, "error: {}\n", failure.what());
  return EXIT_FAILURE;
}
