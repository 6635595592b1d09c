#include "game/battle/view/camera.h"

#include <algorithm>

#include "game/battle/rules/tiles.h"

namespace varnel {
namespace {

constexpr int kScrollStep = 12;

}  // namespace

void Camera::setMapSize(int mapW, int mapH) {
  x_.setMapLength(mapW);
  y_.setMapLength(mapH);
}

void Camera::restore(VCoordinate offset) {
  offset = offset / kTileSize * kTileSize;
  x_.offset = x_.target = offset.x;
  y_.offset = y_.target = offset.y;
}

void Camera::centreOn(VCoordinate pixel, bool now) {
  x_.centreOn(pixel.x, now);
  y_.centreOn(pixel.y, now);
}

void Camera::pushEdges(Point pointer) {
  x_.pushEdges(pointer.x);
  y_.pushEdges(pointer.y);
}

bool Camera::scroll() {
  const bool sideways = x_.scroll();
  return y_.scroll() || sideways;
}

VCoordinate Camera::walk() { return {x_.walk(), y_.walk()}; }

void Camera::Axis::setMapLength(int length) {
  farthest = viewLength - length;
  // A restored offset may come from another map.
  offset = target = std::clamp(offset, std::min(farthest, 0), std::max(farthest, 0));
}

// On a map that is smaller than the view the far edge wins.
void Camera::Axis::centreOn(int pixel, bool now) {
  target = static_cast<int>(std::max<long long>(std::min(viewLength / 2LL - pixel, 0LL), farthest));
  if (now) offset = target;
}

void Camera::Axis::pushEdges(double pointer) {
  if (pointer < kTileSize && offset < 0) scrollingBack = true;
  if (pointer > viewLength - kTileSize && pointer < viewLength && offset > farthest) scrollingOn = true;
}

// A scroll runs to the next tile boundary, or to the edge of a map that ends within a tile.
bool Camera::Axis::scroll() {
  if (scrollingBack) {
    const int goal = std::max(offset, (offset + 1) / kTileSize * kTileSize);
    offset = std::min(offset + kScrollStep, goal);
    scrollingBack = offset != goal;
  } else if (scrollingOn) {
    const int goal = std::min(offset, std::max(farthest, (offset / kTileSize - 1) * kTileSize));
    offset = std::max(offset - kScrollStep, goal);
    scrollingOn = offset != goal;
  } else {
    return false;
  }
  target = offset;
  return true;
}

int Camera::Axis::walk() {
  const int step = std::clamp(target - offset, -kTileSize, kTileSize);
  offset += step;
  return step;
}

}  // namespace varnel
