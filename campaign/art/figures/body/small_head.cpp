/*
 * Paints the head of a full figure in the portrait's head units, scaled down to figure size. The
 * hair and hat shapes are shared through HeadBrush, while the eyes and mouth are simpler and
 * follow the mood. Seen from the front, the parts behind the shoulders need a separate, earlier
 * call; seen from behind, the main call paints them itself.
 */
#include "art/figures/body/small_head.h"

#include "art/figures/head/hair.h"
#include "art/figures/head/hats.h"

namespace varnel::art {
namespace {

/// Head units to figure units: a small head is rounder than a portrait's.
constexpr Point kSquash{0.35, 0.29};
constexpr double kFullTurn = 12;
// Scaled by kSquash this is 0.7 across and 0.58 down, close to the 0.65 outline of kFigureFinish.
constexpr double kInkWidth = 2;
constexpr Colour kMouthRed = rgb(0x9c3428);

void paintEyes(const HeadBrush& brush, const Look& look, Mood mood) {
  const auto lids = [&](const Path& lid) { brush.stroke(bothSides(lid), kInk, 3); };
  if (mood == Mood::Hurt) return lids("M16,2 L7,7 L16,11");
  if (mood == Mood::Weeping || mood == Mood::Solemn) return lids("M6,7 Q11,12 17,7");
  // Mood is tested first, so eyes with an opening of 0 still change when hurt, weeping or solemn,
  // but stay arched when fierce.
  if (mood == Mood::Joyful || look.features.eyes.opening == 0) return lids("M6,9 Q11,1 17,9");
  const double height = 3.2 + look.features.eyes.opening * 0.8;
  for (const double x : {-11, 11}) {
    // The white sits further out than the dark (12.3 against 10.5), so it shows at the outer side
    // of each eye.
    brush.fill(ellipse({x * 1.12, 7.5}, 5, height * 0.85), kWhite);
    brush.fill(ellipse({x * 0.95, 7}, 3.6, height), kInk);
    brush.fill(circle({x * 0.95 - 1, 7 - height * 0.4}, 1.3), kWhite);
  }
  // A positive frown lowers the inner ends of the brows and raises the outer ones. At 5 they move
  // by about 1.7 and 5.
  const double frown = mood == Mood::Fierce ? 5 : look.features.brows.slant * 0.6;
  brush.stroke(bothSides(line({6, 6 - height + frown / 3}, {17, 7 - height - frown})), kInk, 2.4);
}

void paintMouth(const HeadBrush& brush, Mood mood) {
  switch (mood) {
    case Mood::Calm:
    case Mood::Solemn: return brush.stroke("M-3,22 Q0,23.5 3,22", kMouthRed, 2);
    case Mood::Joyful: return brush.fill("M-7,18 L7,18 Q6,28 0,28 Q-6,28 -7,18 Z", kMouthRed);
    default: return brush.fill("M-6,26 Q-5,18 0,18 Q5,18 6,26 Z", kMouthRed);
  }
}

void paintFace(const HeadBrush& brush, const Look& look, Mood mood) {
  if (look.features.rosy) brush.fill(bothSides(ellipse({16, 17}, 5, 3.5)), withAlpha(kVermilion, 0.35));
  if (look.features.scarred) brush.stroke("M-18,-18 L-9,20", kMouthRed, 2.6);
  // paintBeard draws nothing for stubble, so the shadow is laid on here, under the mouth.
  if (look.head.beard == Beard::Stubble) brush.fill(ellipse({0, 25}, 15, 7), withAlpha(look.head.hairColour, 0.3));
  paintEyes(brush, look, mood);
  if (mood == Mood::Weeping) brush.stroke(bothSides("M13,11 L14,26"), lighter(kWater, 0.4), 4);
  paintBeard(brush, look.head);
  // The mouth goes over the beard, which would otherwise cover it, and under the moustache.
  paintMouth(brush, mood);
  paintMoustache(brush, look.head);
}

}  // namespace

void paintBehindSmallHead(Canvas& canvas, const Look& look, View view) {
  // From behind, this hair is nearer than the skull, so paintSmallHead paints it on top instead.
  if (view.fromBehind()) return;
  const auto kept = canvas.scope();
  canvas.scale(kSquash.x, kSquash.y);
  const HeadBrush brush{canvas, view.turn() * kFullTurn, kInkWidth, false};
  paintBackHair(brush, look.head);
  paintHatBack(brush, look);
}

void paintSmallHead(Canvas& canvas, const Look& look, View view, Mood mood) {
  const auto kept = canvas.scope();
  canvas.scale(kSquash.x, kSquash.y);
  const Path skull = Path("M0,-34 C18,-34 27,-20 27,0 C28,22 16,32 0,32").symmetrical();
  const Finish skin{kInkWidth, 3, 0};
  if (view.fromBehind()) {
    // The back of the head shifts the opposite way to the face, hence the minus sign.
    const HeadBrush brush{canvas, -view.turn() * kFullTurn, kInkWidth, false, true};
    canvas.solid(skull.moved({view.turn() * 3, 0}), look.head.skin, skin);
    paintHair(brush, look.head);
    paintBackHair(brush, look.head);
    paintHatBack(brush, look);
    paintHat(brush, look);
    return;
  }
  const HeadBrush brush{canvas, view.turn() * kFullTurn, kInkWidth, false};
  canvas.solid(brush.wrapped(skull), look.head.skin, skin);
  paintHair(brush, look.head);
  paintHat(brush, look);
  paintFace(brush, look, mood);
}

}  // namespace varnel::art
