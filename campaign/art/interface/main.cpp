/*
 * Hands one output directory to the drawing functions, which share its subfolders: img for the
 * interface, item for goods, meff for strategies, stage for battle objects.
 */
#include "art/canvas/generator.h"
#include "art/interface/pictures.h"

int main(int argc, char** argv) {
  using namespace varnel::art;
  return runGenerator<1>(argc, argv, "varnel-draw-interface OUTDIR", [](const auto& folders) {
    const std::filesystem::path& out = folders[0];
    drawPanels(out / "img");
    drawIcons(out / "img");
    drawNumerals(out / "img");
    drawItemIcons(out / "item");
    drawStrategyIcons(out / "meff");
    drawEffects(out / "meff");
    drawStageObjects(out / "stage");
  });
}
