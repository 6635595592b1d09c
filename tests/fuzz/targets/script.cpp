/*
 * Plays the input itself as the script, for 30 gestures, starting the search from seed scripts of
 * several kinds.
 */
#include "fuzz/fuzz_game.h"
#include "fuzz/target.h"

namespace varnel {

std::vector<std::string> seeds() {
  std::vector<std::string> all;
  for (const char* name : {"language", "drawing", "widgets", "windows", "field", "battle", "battle_commands", "duel"})
    all.push_back(seedScript(name));
  return all;
}

void tryInput(std::string_view input) { FuzzGame(input, input).play(30); }

}  // namespace varnel
