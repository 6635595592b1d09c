/*
 * Checks how statements that cannot be carried out are reported, how story mode is switched, and
 * what becomes of a sound between the request and the playing. Sound files are handed to the game
 * as bytes, and host() lets a test hold them back, let them go, end the current music and read
 * what was played. Music opens later than the statement that asks for it, so the tests let frames
 * pass before they look.
 */
#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/io/resource_pack.h"
#include "support/sample_files.h"
#include "support/sound_files.h"
#include "support/story_game.h"

namespace varnel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

TEST(Router, WhatItCannotDoIsReported) {
  // goesOn tells whether the statement behind the refused one still runs. The two unknown names
  // differ in this: savekovrin() is passed over, while kovrin() stops the script.
  for (const auto& [statement, goesOn] : {std::pair("HalvekTalks.set(1,0,a)", false),
                                          {"HalvekMember.join(1)", false},
                                          {"HalvekGame.close", false},
                                          {"HalvekGame.kovrin()", false},
                                          {"HalvekGame.savekovrin()", true},
                                          {"HalvekSave.game(save,0)", false},
                                          {"HalvekRCharacter.atCoordinate(1,2,2)", false},
                                          {"HalvekRCharacter.remove(1)", true}}) {
    TestGame game(std::string(statement) + ";Var.set(done,1);");
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr(statement)));
    EXPECT_EQ(game.var("done") == "1", goesOn) << statement;
  }
}

TEST(Officers, ThatTheTableLacksAreReportedOnceForEachNumber) {
  // The pattern is a variable, so fmt takes it only through runtime(), which leaves the check of
  // its placeholders to run time.
  for (const char* command : {"HalvekMember.add({})", "HalvekTalk.set({},0,a)", "HalvekRCharacter.add(0,{},0,4,4)"}) {
    // The scene gives HalvekRCharacter.add a map on which to place its walkers.
    StoryGame game(fieldScene(""));
    // Each speech box takes the place of the one before.
    for (const int officer : {99, 99, 98}) game.run(fmt::format(fmt::runtime(command), officer));
    // Officer 99 is asked for twice and reported once. The second line, for 98, shows that a
    // report silences its own officer number and not the whole command.
    EXPECT_THAT(game.takeErrors(),
                ElementsAre(AllOf(HasSubstr(fmt::format(fmt::runtime(command), 99)), HasSubstr("no entry peo99")),
                            HasSubstr("no entry peo98")));
  }
}

TEST(Router, OnlyAnExactZeroEndsStoryMode) {
  TestGame game("");
  // The exact "0" comes before each of " 0" and "00", so that both start with story mode off and
  // have to switch it on again.
  for (const std::string argument : {"", "0", " 0", "0", "00"}) {
    game.run("HalvekRunMode.any(" + argument + ")");
    EXPECT_EQ(game.state().storyCtrl, argument != "0");
  }
}

TEST(Sound, MusicLoopsUntilItIsStoppedOrSwitchedOff) {
  for (const std::string ending : {"stopMusic()", "stopAll()", "musicMode(0)"}) {
    TestGame game("HalvekSound.playMusic(a.wav);HalvekSound.playMusic(b.wav,20);",
                  {{{"a.wav", wavFile()}, {"b.wav", wavFile()}}});
    // The first track is replaced before it has opened.
    game.host().finishMusic();
    game.run("HalvekSound." + ending);
    game.frames(1);
    game.host().finishMusic();
    // b.wav is listed once for its opening and once for the loop, which starts it again after the
    // first finishMusic(). A third entry would mean that the ending command had left the loop
    // running.
    EXPECT_THAT(game.host().soundsPlayed(), ElementsAre("b.wav", "b.wav")) << ending;
  }
}

TEST(Sound, ASoundInFlightOpensWhenItIsLetGoUnlessItWasStoppedOrReplacedMeanwhile) {
  // meanwhile is the statement that runs while a.wav is still held back; the other fields are what
  // the host and the error list must show once the sounds are let go.
  struct Case {
    std::string_view meanwhile;
    std::vector<std::string> played;
    std::string_view music;
    std::size_t errors;
  };
  // broken.wav takes the place of a.wav although it cannot be played itself, so what remains is
  // silence and one error, not a return to a.wav.
  for (const auto& [meanwhile, played, music, errors] : {
           Case{"", {"a.wav"}, "a.wav", 0},
           Case{"HalvekSound.stopMusic()", {}, "", 0},
           Case{"HalvekSound.playMusic(broken.wav)", {}, "", 1},
           Case{"HalvekSound.playMusic(b.wav)", {"b.wav"}, "b.wav", 0},
       }) {
    SCOPED_TRACE(meanwhile);
    TestGame game("Wait.ctrl();", {{{"a.wav", wavFile()}, {"b.wav", wavFile()}, {"broken.wav", "RIFF"}}});
    // The hold has to be set before the request, or a.wav could open before the meanwhile
    // statement runs.
    game.host().holdSounds(EventLoop::kUntilLetGo);
    game.run("HalvekSound.playMusic(a.wav)");
    if (!meanwhile.empty()) game.run(std::string(meanwhile));
    game.frames(60);
    // Sixty frames under the hold bring neither a sound nor a report. Even the error about
    // broken.wav comes only after letGo(), when its bytes are there to be judged.
    EXPECT_THAT(game.host().soundsPlayed(), IsEmpty());
    EXPECT_EQ(game.host().music(), "");
    EXPECT_THAT(game.takeErrors(), IsEmpty());
    game.host().letGo();
    game.frames(1);
    EXPECT_EQ(game.host().soundsPlayed(), played);
    EXPECT_EQ(game.host().music(), music);
    EXPECT_EQ(game.takeErrors().size(), errors);
  }
}

TEST(Sound, WhatIsAskedForWhileOffIsDropped) {
  StoryGame game("HalvekSound.playEffect(Se06);HalvekSound.hum();HalvekSound.musicMode(0);Var.set(done,1);",
                 {{{"a.wav", wavFile()}}});
  // The volume below shows that musicMode(0) was reached, yet the statement behind it has not run.
  // The unknown hum() before it, by contrast, did not stop the script.
  EXPECT_EQ(game.var("done"), "null");
  EXPECT_EQ(game.host().musicVolume(), 0);
  game.run("HalvekSound.playEffect(Se07);HalvekSound.playMusic(a.wav);HalvekSound.musicMode(1)");
  // Sent in a run() of its own, so that it does not depend on the script going on behind
  // musicMode(1).
  game.run("HalvekSound.playEffect(Se16)");
  game.frames(1);
  // Se07 and a.wav were asked for while sound was off, and switching it on again does not bring
  // them back. The frame that has passed would have given a.wav its chance to open.
  EXPECT_THAT(game.host().soundsPlayed(), ElementsAre("Se06", "Se16"));
  EXPECT_THAT(game.takeErrors(), ElementsAre(EndsWith("HalvekSound.hum(): no such operation, so it is passed over")));
}

TEST(Sound, WhatIsMissingIsSilenceReportedOnceAndTheScriptGoesOn) {
  for (const bool withPack : {true, false}) {
    // loadimg() brings in the pack "sound". Without it the effect fails one step earlier, and the
    // message names the missing pack instead of the missing sound.
    const std::string load = withPack ? "HalvekObjectLoad.loadimg();" : "";
    TestGame game(load +
                      "HalvekSound.playEffect(Se99);HalvekSound.playMusic(music/none.wav);"
                      "HalvekSound.playEffect(Se99);HalvekSound.playMusic(music/none.wav);Var.set(done,1);",
                  {testAssets()});
    game.runUntil("done", "1");
    // Both requests are made twice, so two errors in all mean one for each missing sound.
    EXPECT_THAT(
        game.takeErrors(),
        ElementsAre(EndsWith(withPack ? "1: HalvekSound.playEffect(Se99): pack \"sound\": there is no sound Se99"
                                      : "1: HalvekSound.playEffect(Se99): no pack \"sound\" is loaded"),
                    HasSubstr("1: HalvekSound.playMusic(music/none.wav): music/none.wav: ")))
        << withPack;
    EXPECT_THAT(game.host().soundsPlayed(), IsEmpty());
  }
}

// Each is tried as an effect from the pack and as music.
TEST(Sound, AHostileSoundPlaysOrIsReportedAndTheGameGoesOn) {
  // refusal is a part of the expected message, or null for a file that must play both as an effect
  // and as music.
  struct Case {
    const char* file;
    const char* refusal;
  };
  // Only the first entry names its type; the element type of the list is deduced from it, and the
  // bare braces after it are converted to that type.
  for (const auto [file, refusal] : {Case{"bomb-ogg-1h-silence.ogg", nullptr},
                                     {"id3v2-frame-stack-overread-crash.mp3", nullptr},
                                     {"wav-data-chunk-4gib-declared.wav", nullptr},
                                     {"bomb-wav-1hz-3kb.wav", "its rate is not"},
                                     {"bomb-mod-endless-2kb.mp3", "it is not a WAV"},
                                     {"id3v2-unterminated-title-heap-overread.mp3", "it is not a WAV"},
                                     {"music-wav-zero-channels-sigfpe.wav", "it is not a WAV"},
                                     {"music-flac-empty-comment-null-deref.flac", "a kind of sound"}}) {
    const std::string bytes = fixture(std::string("hostile/") + file);
    // The pack's entry keeps the extension of the file, while the script asks for Se06 without
    // one.
    const std::string extension = std::filesystem::path(file).extension();
    StoryGame game("HalvekSound.playEffect(Se06);HalvekSound.playMusic(" + std::string(file) + ");Var.set(done,1);",
                   {{{"images/sound.zip", makeResourcePack({{"Se06" + extension, bytes}})}, {file, bytes}}});
    EXPECT_EQ(game.var("done"), "1") << file;
    if (refusal) {
      // A refused file is reported twice, once as the pack's Se06 and once as music, with the same
      // reason. In the second pattern {0} puts the file's name both into the quoted statement and
      // in front of the reason.
      EXPECT_THAT(
          game.takeErrors(),
          ElementsAre(AllOf(StartsWith("error: script/MainSLG.vf:1: HalvekSound.playEffect(Se06): pack "
                                       "\"sound\": Se06: "),
                            HasSubstr(refusal)),
                      AllOf(HasSubstr(fmt::format("HalvekSound.playMusic({0}): {0}: ", file)), HasSubstr(refusal))));
      EXPECT_THAT(game.host().soundsPlayed(), IsEmpty());
    } else {
      EXPECT_THAT(game.host().soundsPlayed(), ElementsAre("Se06", file));
    }
  }
}

}  // namespace
}  // namespace varnel
