/*
 * Paints small motifs for larger scenes, building each from plain paths on a canvas. Later paint
 * covers earlier paint, so the order of calls within a drawing decides what lies in front. Flames
 * and banners feed their phase into a sine of whole cycles, so a run from 0 to 1 closes without a
 * jump. Placed shifts the canvas for as long as it lives, and a drawing made under it can use
 * coordinates around its own foot.
 */
#include "art/motifs/motifs.h"

#include "art/canvas/random.h"

namespace varnel::art {
namespace {

double wave(double cycles) { return std::sin(radians(360 * cycles)); }

/// One tongue of fire, 1 high, with its tip blown aside by `lean`.
Path tongue(double width, double lean) {
  return Path()
      .moveTo({0, 0})
      .curveTo({-width * 1.5, -0.02}, {-width * 1.1 - lean, -0.42}, {-width * 0.3 - lean * 0.3, -0.62})
      .bendTo({lean * 0.2, -0.78}, {lean, -1})
      .curveTo({lean + width * 0.5, -0.7}, {width - lean * 0.4, -0.55}, {width, -0.3})
      .bendTo({width, 0}, {0, 0})
      .close();
}

}  // namespace

// The scope opens before the transforms, so its end undoes them. Scaling and turning follow the
// move and therefore pivot on `at`.
Placed::Placed(Canvas& canvas, Point at, double size, double degrees) : scope_(canvas.context()) {
  canvas.translate(at);
  canvas.scale(size, size);
  canvas.rotate(degrees);
}

void inkedLine(Canvas& canvas, const Path& path, Colour colour, double width, double outline) {
  // The wider ink line goes first and shows by `outline` on either side: width 5 and outline 1 put
  // 7 of ink under 5 of colour.
  canvas.stroke(path, kInk, width + 2 * outline);
  canvas.stroke(path, colour, width);
}

void castShadow(Canvas& canvas, Point centre, double radiusX, double radiusY) {
  canvas.fill(ellipse(centre, radiusX, radiusY), rgb(0x1c2428, 0.26));
}

void drawFlame(Canvas& canvas, Point foot, double height, double phase) {
  struct Layer {
    Colour colour;
    double size;
  };
  for (const auto& [colour, size] : {Layer{kVermilion, 1}, Layer{kEmber, 0.78}, Layer{kFlameHeart, 0.48}}) {
    // The side tongues come first so that the taller middle one covers them.
    for (const int side : {-1, 1, 0}) {
      const double beat = phase + side * 0.37 + size * 0.3;
      const double tall = height * size * ((side == 0 ? 0.92 : 0.62) + 0.08 * wave(2 * beat));
      const Path shape = tongue(0.24, 0.11 * wave(beat) + side * 0.14).scaled(tall, tall);
      canvas.fill(shape.moved(foot + Point{side * height * size * 0.19, 0}), colour);
    }
  }
}

void drawBanner(Canvas& canvas, Point foot, Colour cloth, double phase) {
  const Placed placed(canvas, foot);
  // The sway grows with x: cloth at the pole stays put, while the free end at 26 moves by up to
  // 2.6 either way.
  const auto blown = [phase](double x, double y) { return Point{x, y + wave(x / 26 - phase) * x * 0.1}; };
  castShadow(canvas, {3, 0}, 7, 2);
  Path flag;
  for (double x = 0; x <= 26; x += 2) flag.lineTo(blown(x, -38 + x * 0.08));
  flag.lineTo(blown(20, -28.5));
  for (double x = 26; x >= 0; x -= 2) flag.lineTo(blown(x, -19 - x * 0.08));
  canvas.solid(flag.close(), cloth, {0.9, 2, 1});
  canvas.stroke(circle(blown(10, -28.5), 4.4), kGold, 1.3);
  canvas.fill(circle(blown(10, -28.5), 1.8), kGold);
  inkedLine(canvas, line({0, 0}, {0, -39}), kWood, 1.6, 0.7);
  canvas.solid("M0 -45 L2 -40 L0 -38 L-2 -40 Z", kGold, {0.7, 0, 0});
}

void drawRock(Canvas& canvas, Point centre, double radius, int shape, Colour colour) {
  Random random(static_cast<std::uint32_t>(shape));
  std::vector<Point> corners;
  // A jitter of 14 degrees is less than half the 45 between corners, so they keep their order,
  // which the fixed indices of the facets below rely on.
  for (int degrees = 0; degrees < 360; degrees += 45) {
    const double reach = radius * random.between(0.8, 1.1);
    const Point corner = polar(reach, degrees + random.between(-14, 14));
    corners.push_back(centre + Point{corner.x, std::min(corner.y * 0.9, radius * 0.55)});
  }
  const Point crown = centre + random.within({0, -0.25}, {0.25, 0}) * radius;
  canvas.fill(polygon(corners), colour);
  canvas.fill(polygon({crown, corners[7], corners[0], corners[1], corners[2]}), darker(colour, 0.32));
  canvas.fill(polygon({crown, corners[4], corners[5], corners[6], corners[7]}), lighter(colour, 0.32));
  canvas.stroke(polygon(corners), kInk, 0.6 + radius * 0.04);
}

}  // namespace varnel::art
