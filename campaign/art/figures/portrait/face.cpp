/*
 * Paints the face of a portrait in three calls: paintSkin lays the ears and the shaded face,
 * paintFeatures adds what lies on it, and paintBrows the eyebrows. The skin has to come first,
 * because its fill would cover the rest. paintSkin and the stubble share faceOutline, which keeps
 * bristles within the face, and the nose and mouth take their height from the chin, so they move
 * with the outline.
 */
#include "art/figures/portrait/face.h"

#include "art/canvas/random.h"
#include "art/figures/head/hair.h"

namespace varnel::art {
namespace {

constexpr Point kEye{11, 3};
constexpr Colour kThroat = rgb(0x6a2422);
constexpr Colour kLip = rgb(0xd2645a);
constexpr int kMiddleAge = 38;
constexpr int kOldAge = 60;

Colour creaseOn(Colour skin) { return mix(skin, rgb(0x5c281c), 0.6); }

void paintEye(const HeadBrush& brush, const Features& features, double side) {
  const auto [opening, slant, iris] = features.eyes;
  // Placed as the right eye, then mirrored about the middle of the face when side is -1.
  const auto placed = [side](const Path& path) { return path.moved(kEye).scaled(side, 1); };
  if (opening == 0) return brush.fill(placed(leaf({-6, 1}, {0, -4.5}, {6.5, 2}, 1.8)), kInk);
  const Point inner{-5.6, 1};
  const Point outer{6, -slant};
  // The lid rises with the opening, and the slant lifts its outer corner: with an opening of 4 and
  // a slant of 2, the corner lies at y = -2 and the control points at -4.6 and -6.
  const Path lid = Path().moveTo(inner).curveTo({-4, -opening * 1.15}, {3.5, -opening * 1.15 - slant * 0.7}, outer);
  const Path eye = placed(Path(lid).curveTo({4.5, opening * 0.85}, {-3, opening * 0.9}, inner));
  brush.fill(eye, kWhite);
  {
    const auto inside = brush.canvas.scope();
    brush.canvas.clip(brush.wrapped(eye));
    // Not run through placed(), so both irises are shifted the same way, to 10.6 and -11.4, and
    // both glints fall on the left. Mirroring would make the eyes squint and the light disagree.
    const Point centre{kEye.x * side - 0.4, kEye.y - 0.4};
    const double radius = 1.7 + opening * 0.38;
    brush.fill(ellipse(centre, radius, radius * 1.15), darker(iris, 0.5));
    brush.fill(ellipse(centre + Point{0, 0.7}, radius * 0.78, radius * 0.8), iris);
    brush.fill(circle(centre, radius * 0.5), kInk);
    // Within the clip only the part of this wide stroke below the lid survives, as the shadow the
    // lid casts on the eye.
    brush.stroke(placed(lid), withAlpha(kInk, 0.25), 3.4);
    brush.fill(circle(centre + Point{-radius * 0.4, -radius * 0.3}, radius * 0.3), kWhite);
  }
  brush.stroke(eye, withAlpha(kInk, 0.5), 0.5);
  brush.stroke(placed(lid), kInk, 1.4);
  brush.stroke(placed(lid.scaled(0.85, 0.8).moved({0.4, -2.5})), withAlpha(kInk, 0.3), 0.5);
  if (features.rosy) brush.fill(placed(leaf(outer + Point{-3, -2}, outer, outer + Point{2.8, -2}, 2)), kInk);
}

void paintNose(const HeadBrush& brush, const Look& look) {
  const double width = look.features.nose;
  const double tip = look.features.outline.chinY * 0.46;
  const Colour skin = look.head.skin;
  // A narrow nose is shaded only for the last 5 above its tip; a wider one is shaded from y = 0
  // down.
  const double bridge = width < 2 ? tip - 5 : 0;
  brush.fill(Path()
                 .moveTo({1.4, bridge})
                 .lineTo({width + 1.6, tip - 1})
                 .bendTo({1, tip + 3}, {-width + 1, tip})
                 .bendTo({3, tip - 1}, {1.4, bridge}),
             shadowOn(skin));
  brush.stroke(curve({{width * 0.5 + 1.4, tip - 5}, {width + 1.3, tip - 1.4}, {1.5, tip + 0.7}, {-width * 0.5, tip}}),
               creaseOn(skin), 0.8);
  if (width > 3.5) brush.stroke(Path("M0.6,-3.4 Q-1.6,-1 0.4,0").moved({-width, tip}), creaseOn(skin), 0.8);
  brush.fill(ellipse({0.4, tip - 3}, 1, 1.4), lighter(skin, 0.6));
}

void paintOpenMouth(const HeadBrush& brush, const Path& opening, double teeth) {
  brush.fill(opening, kThroat);
  {
    const auto inside = brush.canvas.scope();
    brush.canvas.clip(brush.wrapped(opening));
    brush.fill(ellipse({0, 6.5}, 4.5, 3.2), kLip);
    // The lower edge of the teeth falls at y = teeth. With 0.5 a mere rim shows, while the 5 of a
    // snarl fills the opening and hides the tongue.
    brush.fill(rectangle(-12, -5, 24, 5 + teeth), kWhite);
  }
  brush.stroke(opening, kInk, 0.8);
}

void paintMouth(const HeadBrush& brush, const Look& look) {
  const auto kept = brush.canvas.scope();
  // With a chin at 33 the mouth is centred at about 22.8. The shift is vertical, so it does not
  // disturb the wrapping, which depends on x alone.
  brush.canvas.translate({0, look.features.outline.chinY * 0.69});
  // As y grows downwards, a middle lower than the corners smiles and a higher one frowns. The
  // shade under the lip follows a third of the bend.
  const auto closed = [&](Point left, double bend, Point right) {
    if (look.features.rosy) brush.fill(leaf(left * 0.8, {0, bend + 1}, right * 0.8, 3.6), kLip);
    brush.fill(leaf({-3.4, 3}, {0, 4.4 + bend / 3}, {3.4, 3}, 1.5), shadowOn(look.head.skin));
    brush.fill(leaf(left, {0, bend}, right, 1.3), darker(kThroat));
  };
  switch (look.features.mouth) {
    case Mouth::Firm: return closed({-6.5, 0.2}, 0.6, {6.5, -0.4});
    case Mouth::Smile: return closed({-6, -1}, 2.6, {6, -1});
    case Mouth::Smirk: return closed({-6, 0.6}, 2.4, {8, -2.8});
    case Mouth::Frown: return closed({-7, 1.8}, -2, {7, 1.8});
    case Mouth::Grin: return paintOpenMouth(brush, "M-9,-2 Q0,0.6 9,-2 Q6,5.6 0,5.6 Q-6,5.6 -9,-2 Z", 2.2);
    case Mouth::Laugh: return paintOpenMouth(brush, "M-6,-1.8 Q0,-0.4 6,-1.8 Q4.5,5.6 0,5.6 Q-4.5,5.6 -6,-1.8 Z", 0.5);
    case Mouth::Snarl:
      paintOpenMouth(brush, "M-9,2 Q-6,-2 0,-1 Q7,-3.6 10,0 L9,4 Q0,2.6 -8,4.4 Z", 5);
      return brush.stroke("M-8,2 Q0,0.6 9,1 M-4,-1 L-4,3 M0,-1 L0,3 M4.5,-2 L4.5,3", withAlpha(kInk, 0.6), 0.5);
  }
}

void paintWrinkles(const HeadBrush& brush, const Look& look) {
  const Colour crease = withAlpha(creaseOn(look.head.skin), 0.55);
  // The tests add up: at 65 a face that is not rosy gets these lines and the next set. A rosy one
  // is spared these at any age.
  if (look.features.age >= kMiddleAge && !look.features.rosy) {
    brush.stroke(bothSides("M7,8 Q11,10 16,7.5 M7.5,14 Q11,17 12,22"), crease, 0.7);
  }
  if (look.features.age >= kOldAge) {
    brush.stroke(bothSides("M18.5,3 L22,1.5 M18.5,5 L21.5,6.5"), crease, 0.7);
    brush.stroke("M-11,-13 Q0,-16 11,-13 M-9,-17 Q0,-19.5 9,-17", crease, 0.7);
  }
  if (look.features.brows.slant > 3) brush.stroke(bothSides("M2,-7 L1.4,-2"), crease, 0.7);
}

void paintStubble(const HeadBrush& brush, const Look& look) {
  const auto inside = brush.canvas.scope();
  brush.canvas.clip(brush.wrapped(faceOutline(look.features)));
  const Path jaw = Path("M0,18 Q10,17 14,20 Q22,18 28,6 L28,40 L0,40").symmetrical();
  // The second clip narrows the first, so the wash and the bristles stay where face and jaw
  // overlap. Many of the 170 bristles are scattered outside and cut away.
  brush.canvas.clip(brush.wrapped(jaw));
  brush.canvas.wash(withAlpha(look.head.hairColour, 0.18));
  Random random(look.features.age);
  for (int bristle = 0; bristle < 170; ++bristle) {
    const Point root = random.within({-26, 10}, {26, 36});
    brush.stroke(line(root, root + Point{0, 0.9}), withAlpha(look.head.hairColour, 0.5), 0.45);
  }
}

void paintScar(const HeadBrush& brush) {
  brush.fill(leaf({-18, -24}, {-12, -4}, {-13, 19}, 2.8), rgb(0xa8483e));
  brush.stroke("M-19,-17 L-13.5,-19 M-17.5,-12 L-12,-13.5 M-16,11 L-10,11", kThroat, 0.7);
}

}  // namespace

Path faceOutline(const Features& features) {
  const auto [cheek, jaw, chin, chinY] = features.outline;
  // Half an outline from crown to chin, not yet wrapped. The skull down to y = -8 is fixed; below
  // it the sitter's widths take over, with the jaw 11 above the chin.
  return Path("M0,-33 C15,-33 25,-24 24.5,-8")
      .bendTo({cheek + 0.6, 0}, {cheek, 7})
      .bendTo({cheek - 0.6, chinY - 17}, {jaw, chinY - 11})
      .bendTo({(jaw + chin) / 2 + 1.5, chinY - 4.5}, {chin, chinY - 1.4})
      .bendTo({chin / 2, chinY}, {0, chinY})
      .symmetrical();
}

void paintSkin(const HeadBrush& brush, const Look& look) {
  const Colour skin = look.head.skin;
  const Path ear = Path("M-1,-1 C6,-7 8,5 2,11 L-2,12 Z").moved({look.features.outline.cheek, 0});
  // The right ear is tucked in by 3.5 and the left pushed out by 1.5, as on a head turned to the
  // right. The face, painted later, covers their inner parts.
  brush.solid(ear.moved({-3.5, 0}), skin);
  brush.solid(ear.mirrored().moved({-1.5, 0}), skin);
  brush.stroke(Path("M-4,1 Q-6,3 -3,8").moved({-look.features.outline.cheek + 0.4, 0}), creaseOn(skin), 0.7);

  // Already wrapped, hence the direct use of the canvas below: going through the brush would apply
  // the turn twice.
  const Path face = brush.wrapped(faceOutline(look.features));
  Canvas& canvas = brush.canvas;
  canvas.fill(face, shadowOn(skin));
  {
    const auto inside = canvas.scope();
    canvas.clip(face);
    // The lit skin is shifted up and to the left, which leaves a crescent of the shadow along the
    // right cheek and chin.
    canvas.fill(face.moved({-3.6, -1.4}), skin);
    canvas.glow({-5, -18}, 15, withAlpha(kWhite, 0.4));
    for (const double x : {-12, 17}) canvas.glow({x, 13}, 8, withAlpha(kLip, look.features.rosy ? 0.55 : 0.18));
  }
  // Drawn after the clip has ended, or the outer half of the line would be cut off.
  canvas.stroke(face, kInk, brush.ink);
}

void paintFeatures(const HeadBrush& brush, const Look& look) {
  // Stubble, scar and wrinkles belong to the skin, so the eyes go over them. The moustache has to
  // follow the mouth it hangs over, and the nose comes last to cover the top of the moustache.
  if (look.head.beard == Beard::Stubble) paintStubble(brush, look);
  if (look.features.scarred) paintScar(brush);
  paintWrinkles(brush, look);
  for (const double side : {-1, 1}) paintEye(brush, look.features, side);
  paintBeard(brush, look.head);
  paintMouth(brush, look);
  paintMoustache(brush, look.head);
  paintNose(brush, look);
}

void paintBrows(const HeadBrush& brush, const Look& look) {
  const auto [thickness, slant] = look.features.brows;
  // Wider eyes push the brows up: an opening of 4 gives -5.8. A slant of 4 then lowers the inner
  // end to -3.6 and raises the outer to -8.2, for a scowl.
  const double height = -3.2 - look.features.eyes.opening * 0.65;
  const Point inner{4, height + slant * 0.55};
  const Point outer{19.5, height - slant * 0.6};
  const Point arch{12, height - 3};
  const Path brow = bothSides(Path()
                                  .moveTo(inner)
                                  .bendTo(arch + Point{0, thickness * 0.4}, outer)
                                  .bendTo(arch - Point{0, thickness}, inner + Point{0.6, -thickness * 0.8})
                                  .close());
  // Stroked before the fill, which hides the inner half of the line and leaves a thin dark rim.
  brush.stroke(brow, darker(look.head.hairColour, 0.6), 0.7);
  brush.fill(brow, look.head.hairColour);
}

}  // namespace varnel::art
