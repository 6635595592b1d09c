#include "art/canvas/generator.h"
#include "sound/sounds.h"

/// Low enough for an effect to sound over the music without clipping much.
constexpr double kMusicPeak = 0.45;

int main(int argc, char** argv) {
  return varnel::art::runGenerator<1>(argc, argv, "varnel-make-sounds OUTDIR", [](const auto& folders) {
    for (const auto& [name, score] : varnel::sound::tunes()) {
      varnel::sound::Wave track = score.play();
      track.loopAt(score.seconds());
      track.save(folders[0] / "music" / (name + ".wav"), kMusicPeak);
    }
    for (const auto& [name, effect] : varnel::sound::effects()) {
      effect.wave.save(folders[0] / "sound" / (name + ".wav"), effect.peak);
    }
  });
}
