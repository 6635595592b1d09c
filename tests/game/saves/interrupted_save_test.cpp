/*
 * Kills a process at random moments while it saves over and over, and checks after each kill that
 * the slot holds one complete save. The child works on a forked copy of the game, so the parent
 * learns of its progress only by reading the slot.
 */
#include <csignal>
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/saves/script_halvek_save.h"
#include "support/story_game.h"

namespace varnel {
namespace {

constexpr int kKills = 50;

/// Saves without end. The purse and a variable, which lie in different records, always agree.
[[noreturn]] void saveUntilKilled(TestGame& game) {
  while (true) {
    game.script().setVariable("purse", std::to_string(++game.state().money));
    // _Exit skips the exit handlers and static destructors inherited from the parent. The parent
    // then sees a normal exit instead of SIGKILL and fails.
    if (!ScriptHalvekSave::saveGameAsFile(game.state())) std::_Exit(EXIT_FAILURE);
  }
}

TEST(InterruptedSave, TheSlotAlwaysReadsBackWhole) {
  const TempFolder storage;
  const std::string story = "Mark.camp;Var.set(save_file,story);Var.set(save_word,camp);" +
                            fieldScene("HalvekRCharacter.add(1,1,3,10,10);") + "Wait.ctrl();";
  StoryGame game("HalvekMember.add(1,1);Var.set(purse,0);" + story, {{{"script/story.vf", story}}, storage.path()});
  // A first save must exist, since the child may be killed before it completes one.
  ASSERT_TRUE(ScriptHalvekSave::saveGameAsFile(game.state()));

  std::mt19937 dice(testing::UnitTest::GetInstance()->random_seed());
  // Goes on past 50 rounds while the purse is 0, because until then no child's save has been read
  // back.
  for (int round = 0; round < kKills || game.state().money == 0; ++round) {
    const pid_t saver = fork();
    ASSERT_NE(saver, -1);
    if (saver == 0) saveUntilKilled(game);
    usleep(dice() % 20'000);
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    ASSERT_TRUE(ScriptHalvekSave::readGameAsFile(game.state()));
    game.frames(2);
    ASSERT_EQ(game.var("purse"), std::to_string(game.state().money));
  }
}

}  // namespace
}  // namespace varnel
