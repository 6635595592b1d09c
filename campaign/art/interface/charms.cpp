/*
 * Paints simple emblems with inked shapes, back to front, inside a square of 100 units. They keep
 * no state and know nothing of size, place or opacity, which `place` supplies. Their shared
 * signature lets the effects pass them about as plain function pointers, so a stray extra
 * parameter would break those uses.
 */
#include "art/interface/charms.h"

#include "art/interface/emblem.h"
#include "art/motifs/brush.h"
#include "art/motifs/motifs.h"

namespace varnel::art::charms {
namespace {

// Centred on the origin so that it can be turned in place. The callers turn first and move to {50,
// 50} afterwards; the other way round, the half turn would carry the arrow out of the square.
Path arrow() { return "M0 -46 L40 0 L17 0 L17 44 L-17 44 L-17 0 L-40 0 Z"; }

}  // namespace

void fire(Canvas& canvas) { drawFlame(canvas, {50, 94}, 100, 0.3); }

void wind(Canvas& canvas) {
  for (const char* gust : {"M6 38 L50 38 C76 38 74 8 56 10 Q44 12 47 23", "M4 55 L76 55 C100 55 98 28 82 32",
                           "M14 71 L54 71 C78 71 74 96 60 93 Q52 91 54 84"}) {
    canvas.fill(brushStroke(gust, {3, 10, 10, 8, 4}), kBreeze);
  }
}

void wave(Canvas& canvas) {
  canvas.solid("M4 90 Q8 14 58 12 Q88 12 90 42 Q70 30 60 46 Q54 72 96 72 L96 90 Z", rgb(0x58b0dc), kEmblemFinish);
  canvas.stroke("M20 84 Q22 46 44 34 M36 84 Q36 68 42 58", kFoam, 3.5);
  for (const Point crest : {Point{40, 18}, Point{54, 14}, Point{68, 16}, Point{80, 25}, Point{86, 38}}) {
    canvas.fill(circle(crest, 8.5), kFoam);
  }
}

void rocks(Canvas& canvas) {
  canvas.stroke("M30 6 L36 26 M52 2 L56 20 M84 8 L86 20", kParchment, 4);
  drawRock(canvas, {78, 42}, 19, 2, lighter(kStone));
  drawRock(canvas, {44, 70}, 40, 5, lighter(kStone));
}

void arrowDown(Canvas& canvas) { canvas.solid(arrow().turned(180).moved({50, 50}), rgb(0x94a8e8), kEmblemFinish); }

void arrowUp(Canvas& canvas) { canvas.solid(arrow().moved({50, 50}), rgb(0xffcc58), kEmblemFinish); }

void skull(Canvas& canvas) {
  canvas.solid("M30 72 C-8 50 14 6 50 6 C86 6 108 50 70 72 L68 92 L32 92 Z", rgb(0xe4f0c8), kEmblemFinish);
  canvas.fill(ellipse({34, 46}, 11, 12).add(ellipse({66, 46}, 11, 12)).add("M50 58 L56 70 L44 70 Z"), kInk);
  canvas.stroke("M44 80 L44 91 M56 80 L56 91", kInk, 3.5);
}

void whirl(Canvas& canvas) { inkedLine(canvas, spiral(46, 2.2).moved({47, 48}), kFlameHeart, 10, kEmblemEdge); }

// The two links end at -6 and start at 6, and the white bar from -18 to 18 reaches 12 units into
// both, which joins them. Laid flat, the links would run from -2 to 102 and leave the square, so
// they lie on the diagonal.
void chain(Canvas& canvas) {
  const Placed placed(canvas, {50, 50}, 1, -45);
  for (const double x : {-52, 6}) inkedLine(canvas, roundedRectangle(x, -15, 46, 30, 15), kSteel, 10, kEmblemEdge);
  inkedLine(canvas, line({-18, 0}, {18, 0}), kWhite, 11, kEmblemEdge);
}

void talisman(Canvas& canvas) {
  const Placed placed(canvas, {50, 50}, 1, 12);
  canvas.solid(rectangle(-25, -45, 50, 90), rgb(0xf8dc6c), kEmblemDetail);
  canvas.stroke(circle({0, -26}, 9).add("M-15 -9 L15 -9 M0 -17 L0 36 M-14 3 L14 8 L-14 17 L14 23 M-13 35 L13 35"),
                kVermilion, 5);
}

void bell(Canvas& canvas) {
  canvas.stroke("M14 22 Q4 36 7 52 M86 22 Q96 36 93 52", kWhite, 5);
  inkedLine(canvas, circle({50, 14}, 7), kVermilion, 5, 2);
  // The clapper goes on before the body, whose rim at 80 hides its top: of the span from 76 to 94,
  // only the part below 80 shows.
  canvas.solid(circle({50, 85}, 9), kBronze, kEmblemDetail);
  canvas.solid("M14 80 Q26 68 26 46 Q26 20 50 20 Q74 20 74 46 Q74 68 86 80 Z", kGold, kEmblemFinish);
  canvas.stroke("M27 44 L73 44 M24 66 L76 66", darker(kGold, 0.5), 3);
}

void lotus(Canvas& canvas) {
  canvas.solid(ellipse({50, 80}, 44, 13), rgb(0x74c070), kEmblemDetail);
  // The outer petals come first and the upright one last, so that it lies in front. Leaning petals
  // are shorter and pinker: at 68 degrees the height is scaled by about 0.74 and the mixing figure
  // is 0.98, against 1 and 0.3 for the middle one.
  for (const double degrees : {-68, 68, -34, 34, 0}) {
    const Path petal = Path("M0 0 C-26 -26 -16 -50 0 -68 C16 -50 26 -26 0 0 Z").scaled(1, 1 - std::abs(degrees) / 260);
    canvas.solid(petal.turned(degrees).moved({50, 78}), mix(kWhite, rgb(0xf08ca4), 0.3 + std::abs(degrees) / 100),
                 kEmblemDetail);
  }
}

}  // namespace varnel::art::charms
