/*
 * Paints the sitter in layers on a canvas three times too large, inks the outline, then shrinks
 * the result onto the backdrop. The origin sits at the middle of the head, and parts go on from
 * back to front, so the order of the calls decides what covers what.
 */
#include "art/figures/portrait/portrait.h"

#include "art/figures/body/weapons.h"
#include "art/figures/head/hair.h"
#include "art/figures/head/hats.h"
#include "art/figures/portrait/backdrop.h"
#include "art/figures/portrait/bust.h"
#include "art/figures/portrait/face.h"

namespace varnel::art {
namespace {

constexpr int kSize = 120;
constexpr int kOversampling = 3;
constexpr Point kHeadCentre{58, 57};
constexpr Point kNape{0, 28};
constexpr double kTurn = 4.5;
constexpr double kInkWidth = 1.05;

// The line width is divided by the enlargement, so 1.05 / 2.7, about 0.39, is scaled back up to
// the 1.05 of the other parts.
void paintShoulderedWeapon(Canvas& canvas, const Look& look) {
  constexpr double kEnlargement = 2.7;
  const auto kept = canvas.scope();
  canvas.translate({38, 56});
  canvas.scale(kEnlargement, -kEnlargement);
  canvas.rotate(80);
  paintWeapon(canvas, look, spanOf(look.kit.weapon), {kInkWidth / kEnlargement, 1.3, 0.7});
}

// Turns about the nape, not the origin, and leaves the turn on the canvas, so a caller that wants
// it undone must hold a scope.
void tiltHead(Canvas& canvas, const Look& look) {
  canvas.translate(kNape);
  canvas.rotate(look.features.tilt);
  canvas.translate(kNape * -1);
}

/// The shadow that hair and hat throw on the face.
void shadeBrow(HeadBrush brush, const Look& look) {
  const auto kept = brush.canvas.scope();
  // Clipping comes before the shift, so the clip stays on the face while the hair and hat slide
  // down across it.
  brush.canvas.clip(brush.wrapped(faceOutline(look.features)));
  brush.canvas.translate({1, 3.2});
  // The brush is a copy, so this colour does not reach the hair and hat that are painted later.
  brush.shadow = shadowOn(look.head.skin);
  paintHair(brush, look.head);
  paintHat(brush, look);
}

void paintSitter(Canvas& canvas, const Look& look) {
  const HeadBrush brush{canvas, kTurn, kInkWidth, true};
  paintShoulderedWeapon(canvas, look);
  {
    const auto kept = canvas.scope();
    tiltHead(canvas, look);
    paintBackHair(brush, look.head);
    paintHatBack(brush, look);
  }
  // The bust covers the back hair but must not lean with the head, so the tilt above has ended and
  // is applied again below.
  paintBust(brush, look);
  tiltHead(canvas, look);
  paintSkin(brush, look);
  shadeBrow(brush, look);
  paintFeatures(brush, look);
  paintHair(brush, look.head);
  paintHat(brush, look);
  paintBrows(brush, look);
}

}  // namespace

Canvas portrait(const Look& look) {
  Canvas sitter(kSize * kOversampling, kSize * kOversampling);
  sitter.scale(kOversampling, kOversampling);
  sitter.translate(kHeadCentre);
  paintSitter(sitter, look);

  Canvas picture(kSize, kSize);
  paintBackdrop(picture, look);
  picture.draw(reduced(outlined(sitter, 1.5), kOversampling));
  return picture;
}

}  // namespace varnel::art
