/*
 * Builds the short sound effects by layering synthesised voices, and lists them by name with the
 * peak each is to be saved at. In a layer, the number after the voice is its start in seconds and
 * the next its gain. The names become file names, so changing one changes what a player of the
 * sound has to ask for.
 */
#include "sound/sounds.h"

namespace varnel::sound {
namespace {

// These peaks set how loud effects are against each other, apart from the gains inside a recipe.
constexpr double kQuiet = 0.25;
constexpr double kPlain = 0.55;
constexpr double kLoud = 0.8;

Wave stance() { return rush(2000, 6000, 0.2).add(clang(2400, 0.4), 0.12, 0.15); }
Wave dodge() { return rush(3000, 600, 0.22); }
Wave death() { return drum(70, 0.3).add(zither(165, 0), 0.05, 0.5).add(zither(110, 0), 0.25, 0.6); }
// Three knocks at 0, 0.08 and 0.15 seconds, the middle one softer, make the gallop.
Wave hooves() { return clang(420, 0.06).add(clang(520, 0.06), 0.08, 0.7).add(clang(360, 0.08), 0.15); }
Wave steps() { return burst(500, 0.08).add(burst(400, 0.08), 0.15, 0.8); }
Wave parry() { return clang(1250, 0.35).add(burst(5000, 0.04)); }
Wave heavyParry() { return clang(820, 0.6).add(burst(4000, 0.06)).add(drum(110, 0), 0, 0.5); }
Wave swing() { return rush(700, 3500, 0.18); }
Wave mightySwing() { return rush(300, 5000, 0.4).add(clang(1900, 0.4), 0.25, 0.1); }
Wave hit() { return drum(130, 0).add(burst(3000, 0.14), 0, 1.5); }
Wave heavyHit() { return drum(75, 0.25).add(burst(2500, 0.35), 0, 2).add(clang(600, 0.3), 0, 0.4); }
Wave fall() { return drum(60, 0.2).add(burst(700, 0.3)).add(drum(70, 0), 0.2, 0.5).add(clang(1500, 0.2), 0.25, 0.15); }
Wave coin() { return clang(2100, 0.25).add(clang(2800, 0.45), 0.09); }
Wave blast() { return drum(45, 0.9).add(burst(350, 1.6), 0, 5).add(burst(3000, 0.3)); }
// Four beats at 120 a minute last 2 seconds. Degree 5 is seven semitones up, so 147 Hz rises to
// about 220.
Wave warHorn() { return Score{147, 120, {{horn, 0, 1, "1 5 - -"}}}.play(); }
Wave fanfare() {
  // Both parts last seven beats, 2.8 seconds. The drum's closing rests matter: without them its
  // line would be five beats long and start again under the held note.
  return Score{392, 150, {{horn, 0, 1, "5,1 23 5 35 1' - -"}, {drum, -2, 0.8, "1 1 1 11 1 0 0"}}}.play();
}

}  // namespace

std::map<std::string, Effect> effects() {
  return {// Battles and duels ask for these by name.
          {"Se06", {stance(), kPlain}},
          {"Se07", {dodge(), kPlain}},
          {"Se16", {death(), kPlain}},
          {"Se23", {hooves(), kQuiet}},
          {"Se24", {steps(), kQuiet}},
          {"Se30", {parry(), kPlain}},
          {"Se31", {heavyParry(), kLoud}},
          {"Se32", {swing(), kPlain}},
          {"Se33", {mightySwing(), kPlain}},
          {"Se35", {hit(), kLoud}},
          {"Se36", {heavyHit(), kLoud}},
          {"Se38", {fall(), kLoud}},
          // The scripts play these.
          {"click", {clang(900, 0.07), kQuiet}},
          {"coin", {coin(), kQuiet}},
          {"blast", {blast(), kLoud}},
          {"horn", {warHorn(), kPlain}},
          {"fanfare", {fanfare(), kPlain}}};
}

}  // namespace varnel::sound
