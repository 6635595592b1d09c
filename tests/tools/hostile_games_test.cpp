#include <string>

#include "platform/decoding/under_sanitizer.h"
#include "support/temp_folder.h"
#include "tools/outcomes.h"

namespace varnel {
namespace {

using testing::MatchesRegex;

/// Whatever the scripts of a game ask for, the game goes on within this.
constexpr long long kMostMemory = 1400LL << 20;

TEST(HugeSheet, CutsOfItPastTheBudgetAreRefusedOneByOneAndTheGameGoesOn) {
  const TempFolder storage;
  // Twelve animations of one 8192 x 8192 sheet, each frame as large as the sheet: 256 MiB apiece. The sheet and one
  // frame leave no room in the budget for another.
  Process game({VARNEL_PROGRAMS "/varnel-drive", "--game",
                VARNEL_FIXTURES "/hostile/game-animation-cuts-of-one-huge-sheet", "--storage", storage.path()},
               "frames 600\nvar done\n");
  [[maybe_unused]] const long long peak = game.peakMemoryWithDecoders();
  EXPECT_EQ(game.status(), 0);
  EXPECT_EQ(game.output(), "done=1\n");
  EXPECT_THAT(game.errors(),
              MatchesRegex("(error: script/MainSLG\\.vf:1: Animation\\.add\\(-,a([1-9]|10|11),p,1,1,5,0,0\\): "
                           "its frames would take the pictures and packs that the game holds at once "
                           "past 640 MiB\n){11}"));
#if !defined(VARNEL_UNDER_SANITIZER)
  EXPECT_LT(peak, kMostMemory);
#endif
}

}  // namespace
}  // namespace varnel
