/*
 * Generates the scenery pictures from the command line. It reads three battle grids from the first
 * folder, paints them and the fixed scenes one after another, and saves the results under the
 * second folder.
 */
#include <string>

#include "art/canvas/generator.h"
#include "art/scenery/pictures.h"

int main(int argc, char** argv) {
  using namespace varnel::art;
  return runGenerator<2>(argc, argv, "varnel-draw-scenery GRIDDIR OUTDIR", [](const auto& folders) {
    const std::filesystem::path& grids = folders[0];
    const std::filesystem::path& out = folders[1];
    // The name serves for both ends: "ford" reads ford.grid and writes maps/ford.png. A further
    // battle needs its name here and a grid to match.
    for (const std::string battle : {"ford", "marsh", "pass"}) {
      paintBattleMap(TerrainGrid(grids / (battle + ".grid"))).save(out / "maps" / (battle + ".png"));
    }
    paintVillage().save(out / "maps/village.png");
    paintCamp().save(out / "maps/camp.png");
    paintHall().save(out / "maps/hall.png");
    paintTitle().save(out / "img/title.png");
    paintEnding().save(out / "img/ending.png");
    paintDefeat().save(out / "img/defeat.png");
    paintDuelGround().save(out / "img/singledBackground.png");
    paintProgramIcon().save(out / "icon.png");
  });
}
