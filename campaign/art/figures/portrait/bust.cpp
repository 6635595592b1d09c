/*
 * Paints shoulders first, then the neck over them, then the garment that the garb calls for. The
 * canvas is widened and shifted for the sitter before that, within a scope, so the caller's canvas
 * is not left changed.
 */
#include "art/figures/portrait/bust.h"

#include "art/figures/portrait/face.h"

namespace varnel::art {
namespace {

constexpr Colour kPelt = rgb(0xdccaa8);

Path shoulders() { return Path("M0,36 L11,35 Q20,42 34,45 Q46,49 49,72 L0,72").symmetrical(); }

void paintNeck(const HeadBrush& brush, Colour skin) {
  const Path neck = "M10,16 Q9,32 13,39 L0,60 L-13,39 Q-9,32 -10,16 Z";
  brush.fill(neck, skin);
  // Only the sides are outlined. The open foot lets the neck run into the chest, where its fill
  // has covered the outline of the shoulders.
  brush.stroke(bothSides("M10,16 Q9,32 13,37"), kInk, brush.ink);
  brush.fill("M-9.4,18 L9.4,18 L10,35 Q0,43 -9.4,31 Z", shadowOn(skin));
}

void paintCrossedCollar(const HeadBrush& brush, const Dress& dress) {
  const Path lapel = "M10.5,32 L17,37 Q10,54 -9,72 L-19,72 Q4,52 10.5,32 Z";
  // The mirrored lapel comes first, so the other one lies on top where they cross. The white copy,
  // narrower and 2 higher, shows as an undergarment along the edge.
  for (const Path& side : {lapel.mirrored(), lapel}) {
    brush.solid(side.moved({0, -2}).scaled(0.9, 1), kWhite);
    brush.solid(side, dress.trim);
  }
  brush.detail(bothSides("M33,50 Q30,58 32,68 M24,52 Q21,58 21,66"), darker(dress.cloth, 0.45), 0.8);
}

void paintScales(const HeadBrush& brush, const Path& plate, Colour metal) {
  brush.solid(plate, metal);
  const auto inside = brush.canvas.scope();
  // The canvas knows nothing of the turn, so the clip has to be wrapped by hand to match the plate
  // just painted.
  brush.canvas.clip(brush.wrapped(plate));
  for (int row = 0; row < 7; ++row) {
    // Odd rows start 3 further right, half the spacing of 6, so that the scales interlock.
    for (double x = -54 + row % 2 * 3; x < 54; x += 6) {
      brush.detail(Path("M-3,0 Q0,7 3,0").moved({x, 42.0 + row * 4}), darker(metal, 0.5), 0.6);
    }
  }
}

void paintArmour(const HeadBrush& brush, const Dress& dress) {
  paintScales(brush, Path("M0,48 L25,46 L27,72 L0,72").symmetrical(), dress.metal);
  const Path pauldron = "M25,43 Q48,38 54,62 Q40,66 29,60 Z";
  for (const double side : {-1, 1}) {
    paintScales(brush, pauldron.scaled(side, 1), dress.metal);
    brush.solid(Path("M29,57 Q40,63 53,58 L55,63 Q40,69 29,62 Z").scaled(side, 1), dress.trim);
  }
  const Colour scarf = dress.cape.value_or(dress.cloth);
  brush.solid(Path("M0,42 Q9,40 12,32 Q22,36 25,44 Q14,53 0,53").symmetrical(), scarf);
  brush.detail(bothSides("M4,47 Q13,45 17,39"), darker(scarf, 0.5), 0.8);
  brush.pair(leaf({0, 51}, {7, 55}, {9, 66}, 6), scarf);
  // The knot covers the point at (0, 51) where both tails of the scarf begin.
  brush.solid(circle({0, 51}, 3.8), dress.trim);
}

void paintVest(const HeadBrush& brush, const Look& look) {
  brush.detail(bothSides("M3,46 Q8,43 14,44 M0,54 L0,66"), darker(look.head.skin, 0.4), 0.8);
  brush.pair("M13,36 Q22,41 33,44 Q30,58 35,72 L10,72 Q15,54 13,36 Z", look.dress.cloth);
  brush.pair("M12,35 L17,38 Q19,56 14,72 L9,72 Q14,54 12,35 Z", look.dress.trim);
}

}  // namespace

void paintBust(const HeadBrush& brush, const Look& look) {
  const auto kept = brush.canvas.scope();
  brush.canvas.scale(look.girth, 1);
  // Keeps the shoulders in step with the chin at half its distance: a chin at 37 lowers them by 2,
  // one at 33 leaves them in place.
  brush.canvas.translate({0, (look.features.outline.chinY - 33) / 2});
  const Dress& dress = look.dress;
  brush.solid(shoulders(), dress.garb == Garb::Vest ? look.head.skin : dress.cloth);
  paintNeck(brush, look.head.skin);
  switch (dress.garb) {
    case Garb::Armour: return paintArmour(brush, dress);
    case Garb::Vest: return paintVest(brush, look);
    case Garb::Furs:
      paintCrossedCollar(brush, dress);
      // Turned while still centred on the origin, so that the fur tilts in place instead of
      // swinging round the head.
      return brush.pair(tufted({}, 17, 8, 15).turned(24).moved({29, 45}), kPelt);
    default: return paintCrossedCollar(brush, dress);
  }
}

}  // namespace varnel::art
