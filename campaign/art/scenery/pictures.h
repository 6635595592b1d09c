#pragma once

#include "art/canvas/canvas.h"
#include "art/scenery/terrain_grid.h"

namespace varnel::art {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 480;

Canvas paintBattleMap(const TerrainGrid& grid);

// Walkers are drawn over a field scene, so its walk grid must keep them from behind whatever stands in it.
Canvas paintVillage();
Canvas paintCamp();
Canvas paintHall();

Canvas paintTitle();
Canvas paintEnding();
Canvas paintDefeat();
Canvas paintDuelGround();
Canvas paintProgramIcon();

}  // namespace varnel::art
