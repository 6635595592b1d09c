#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/display/compositor.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"

namespace varnel {

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kBlue = 0x0000FF;

/// A stage and the screen that shows it.
struct Scene {
  explicit Scene(int width = 800, int height = 480) : screen(width, height) {}

  /// The colour that a pixel of the screen has now.
  Rgb at(int x, int y) {
    screen.draw(*stage);
    return screen.pixels()[y * screen.width() + x] & kWhite;
  }

  /// How many pixels of an area of the screen have this colour now.
  int count(Rgb colour, PixelRect area) {
    int found = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) found += at(x, y) == colour;
    }
    return found;
  }

  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  Compositor screen;
};

/// Adds a container or a shape that is filled from its origin, which lies at the corner of `place`.
template <class T = Container>
std::shared_ptr<T> addBox(Container& parent, const Rect& place, Rgb colour = kRed, double alpha = 1) {
  auto box = parent.add<T>();
  box->moveTo(place.origin());
  box->graphics.beginFill(colour, alpha);
  box->graphics.drawRect({0, 0, place.width, place.height});
  return box;
}

inline std::shared_ptr<TextField> addLabel(Container& parent, std::string html, Point place = {}) {
  auto label = parent.add<TextField>();
  label->setAutoSize(AutoSize::Left);
  label->setHtmlText(std::move(html));
  label->moveTo(place);
  return label;
}

}  // namespace varnel
