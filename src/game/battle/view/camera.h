#pragma once

#include "engine/core/v_coordinate.h"

namespace varnel {

/// The part of the stage that shows the battle. The button column stands to its right.
constexpr int SCREEN_WIDTH = 768;
constexpr int SCREEN_HEIGHT = 480;
constexpr Rect kBattleView{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};

/// Which part of the map is in view.
class Camera {
 public:
  /// Added to a map pixel, it gives the point of the view.
  VCoordinate mapCoordinate() const { return {x_.offset, y_.offset}; }

  void setMapSize(int mapW, int mapH);
  /// Takes up a saved offset, on whole tiles.
  void restore(VCoordinate offset);

  /// Brings a map pixel to the middle of the view, as far as the map's edges allow: at once, or a tile each tick.
  void centreOn(VCoordinate pixel, bool now = false);

  /// Starts a scroll of one tile towards each edge of the view that the held pointer is near.
  void pushEdges(Point pointer);
  /// One tick of the scrolls that are under way. Returns whether there was one.
  bool scroll();
  /// One tick of the way to the point to be centred. Returns how far the map has moved.
  VCoordinate walk();

 private:
  struct Axis {
    int viewLength;
    /// The offset at which the map's far edge meets that of the view.
    int farthest = 0;
    int offset = 0;
    int target = 0;
    bool scrollingBack = false;
    bool scrollingOn = false;

    void setMapLength(int length);
    void centreOn(int pixel, bool now);
    void pushEdges(double pointer);
    bool scroll();
    int walk();
  };

  Axis x_{SCREEN_WIDTH};
  Axis y_{SCREEN_HEIGHT};
};

}  // namespace varnel
