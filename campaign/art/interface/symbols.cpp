/*
 * Draws the emblems of commands and values, each in a square of 100 that the caller fits to the
 * size it needs. Every emblem is built from back to front, so the order of the calls decides what
 * covers what. The shared finishes and the two colours below keep the set alike. The functions
 * hold no state and touch nothing but the canvas they are given.
 */
#include "art/interface/symbols.h"

#include "art/interface/emblem.h"
#include "art/interface/goods.h"
#include "art/motifs/motifs.h"

namespace varnel::art::symbols {
namespace {

constexpr Colour kSkin = rgb(0xf2c79a);
constexpr Colour kBrightRed = rgb(0xe8523a);

}  // namespace

void boot(Canvas& canvas) {
  canvas.solid("M22 14 L58 14 L56 52 Q70 66 94 60 Q96 78 84 84 L18 84 Q14 66 24 52 Z", kOchre, kEmblemFinish);
  canvas.solid(roundedRectangle(17, 6, 46, 17, 5), kBrightRed, kEmblemDetail);
  canvas.solid("M16 81 L88 79 Q86 93 72 94 L16 94 Z", kWhite, kEmblemDetail);
}

void officer(Canvas& canvas) {
  canvas.solid("M8 96 Q10 66 50 64 Q90 66 92 96 Z", kBrightRed, kEmblemFinish);
  inkedLine(canvas, "M36 68 L50 86 L64 68", kGold, 6, 2);
  // The topknot comes before the face and the hair after it, so the face hides the foot of the one
  // and the other frames the brow.
  canvas.solid(circle({50, 12}, 10), kWood, kEmblemDetail);
  canvas.solid(ellipse({50, 45}, 23, 26), kSkin, kEmblemFinish);
  canvas.solid("M26 42 Q24 16 50 16 Q76 16 74 42 Q50 26 26 42 Z", kWood, kEmblemDetail);
  inkedLine(canvas, "M28 37 Q50 26 72 37", kGold, 5, 1.5);
  for (const double x : {41, 59}) canvas.fill(ellipse({x, 49}, 3.2, 4.2), kInk);
}

void halt(Canvas& canvas) {
  const Path fingers = "M34 56 L29 20 M48 52 L46 11 M61 52 L63 14 M72 58 L79 28 M36 78 L14 56";
  const Path palm = roundedRectangle(28, 44, 50, 50, 20);
  // The palm is outlined first and filled last. Its fill covers the inked roots of the fingers, so
  // hand and fingers join without a line between them, while the outer half of the outline still
  // shows.
  canvas.stroke(palm, kInk, 5);
  inkedLine(canvas, fingers, kSkin, 12, kEmblemEdge);
  canvas.fill(palm, kSkin);
  canvas.stroke("M42 62 Q54 68 52 84", darker(kSkin, 0.35), 3);
}

void turnBack(Canvas& canvas) {
  // Head and shaft are one outline, with the tip at (4, 38), so no seam shows where they meet.
  canvas.solid("M4 38 L38 8 L38 27 C104 20 112 94 42 92 L42 75 C80 78 82 46 38 49 L38 68 Z", lighter(kGold),
               kEmblemFinish);
}

void cross(Canvas& canvas) { inkedLine(canvas, "M24 24 L76 76 M76 24 L24 76", kWhite, 16, 4); }

void bundle(Canvas& canvas) {
  canvas.solid("M40 32 L26 8 Q40 14 50 6 Q60 14 74 8 L60 32 Z", kStraw, kEmblemFinish);
  canvas.solid("M40 30 L60 30 C98 52 102 94 50 94 C-2 94 2 52 40 30 Z", kStraw, kEmblemFinish);
  inkedLine(canvas, "M36 31 L64 31 M56 32 Q68 38 70 50", kBrightRed, 6, 2);
  canvas.solid(circle({47, 67}, 14), kBronze, kEmblemDetail);
  // The square hole of the coin: 9 wide from (42.5, 62.5), which centres it on (47, 67).
  canvas.fill(rectangle(42.5, 62.5, 9, 9), kInk);
}

void fan(Canvas& canvas) {
  // From here the origin is the point where the feathers meet, and the whole fan leans by 32
  // degrees.
  const Placed placed(canvas, {36, 70}, 1, 32);
  inkedLine(canvas, line({0, 0}, {0, 26}), kGold, 8, kEmblemEdge);
  // The outer feathers come first and the middle one last, so that each pair overlaps the one
  // outside it.
  for (const double degrees : {-44, 44, -23, 23, 0}) {
    // The feather is 100 long before scaling, so reach / 100 brings it to its length: 74 in the
    // middle, 64.8 at 23 degrees and 56.4 at 44.
    const double reach = 74 - std::abs(degrees) * 0.4;
    const Path feather = Path("M0 0 C-24 -60 -14 -94 0 -100 C14 -94 24 -60 0 0 Z").scaled(0.8, reach / 100);
    canvas.solid(feather.turned(degrees), mix(kWhite, rgb(0x7cc0e8), std::abs(degrees) / 50), kEmblemDetail);
  }
  canvas.solid(circle({0, -4}, 10), rgb(0x4a86d0), kEmblemDetail);
}

void shield(Canvas& canvas) {
  const Path board = "M50 4 Q68 16 90 14 Q94 74 50 97 Q6 74 10 14 Q32 16 50 4 Z";
  canvas.solid(board, kGold, kEmblemFinish);
  // Scaling works from the origin, so the board is moved there and back to shrink round (50, 48).
  // Its top goes from 4 to about 16 and its foot from 97 to about 83, which leaves a gold rim.
  canvas.solid(board.moved({-50, -48}).scaled(0.72, 0.72).moved({50, 48}), rgb(0x4a76b0), kEmblemDetail);
  canvas.solid(circle({50, 46}, 11), kGold, kEmblemDetail);
}

void ring(Canvas& canvas) {
  inkedLine(canvas, circle({50, 54}, 30), rgb(0x62bc8e), 19, kEmblemEdge);
  canvas.stroke("M20 52 Q22 32 38 26", withAlpha(kWhite, 0.8), 6);
  inkedLine(canvas, line({50, 8}, {50, 32}), kBrightRed, 9, 2);
}

void flag(Canvas& canvas) {
  canvas.solid("M20 12 Q42 2 58 16 Q74 26 96 18 L82 42 L94 64 Q72 72 56 60 Q40 50 20 60 Z", kBrightRed, kEmblemFinish);
  canvas.fill(circle({48, 35}, 10), kGold);
  // The pole comes after the cloth, and its line, 7 wide round x = 17, covers the cloth's straight
  // side at x = 20.
  inkedLine(canvas, line({17, 8}, {17, 93}), kGold, 7, kEmblemEdge);
}

void heart(Canvas& canvas) {
  canvas.solid("M50 92 C-22 44 14 -14 50 28 C86 -14 122 44 50 92 Z", kBrightRed, kEmblemFinish);
  canvas.stroke("M20 38 Q20 26 30 25", withAlpha(kWhite, 0.85), 6);
}

void lantern(Canvas& canvas) {
  inkedLine(canvas, "M50 2 L50 96", kGold, 5, 2);
  // The body drawn next covers this from about y = 19 to 75 in the middle, so only the ends are
  // left as caps above and below.
  canvas.solid(roundedRectangle(33, 12, 34, 70, 4), kGold, kEmblemDetail);
  canvas.solid(ellipse({50, 47}, 38, 28), kBrightRed, kEmblemFinish);
  canvas.glow({48, 45}, 28, kFlameHeart);
  // An ellipse as tall as the body but narrower, with a line down the middle, reads as ribs on a
  // round surface.
  canvas.stroke(ellipse({50, 47}, 22, 28).add(line({50, 20}, {50, 74})), withAlpha(kInk, 0.5), 2.5);
}

void book(Canvas& canvas) {
  canvas.solid("M2 26 L98 26 L98 86 L58 86 Q50 92 42 86 L2 86 Z", kVermilion, kEmblemDetail);
  const Path page = "M50 24 Q32 10 9 16 L9 76 Q32 70 50 82 Z";
  const Path columns = "M19 28 L19 62 M29 28 L29 54 M39 32 L39 66";
  // Mirroring at x = 50 turns the left page, from 9 to 50, into the right one, from 50 to 91, so
  // the two meet at the fold.
  for (const Path& side : {page, page.mirrored(50)}) canvas.solid(side, kWhite, kEmblemDetail);
  canvas.stroke(columns.mirrored(50).add(columns), kWood, 4);
}

void inkBrush(Canvas& canvas) {
  canvas.solid("M12 12 L70 12 L70 92 L12 92 Z", lighter(kParchment, 0.6), kEmblemFinish);
  canvas.stroke("M24 26 L50 26 M24 42 L42 42 M24 78 Q32 72 40 76", kWood, 5);
  inkedLine(canvas, line({92, 8}, {60, 50}), kGold, 10, kEmblemEdge);
  canvas.solid("M56 46 L66 54 Q62 72 40 77 Q44 56 56 46 Z", kVermilion, kEmblemDetail);
}

void door(Canvas& canvas) {
  canvas.solid(rectangle(18, 26, 64, 66), kFlameHeart, {3, 0, 0});
  canvas.solid("M18 26 L48 36 L48 98 L18 92 Z", kVermilion, kEmblemDetail);
  canvas.solid("M2 18 Q16 18 22 4 L78 4 Q84 18 98 18 L90 30 L10 30 Z", lighter(kIron), kEmblemFinish);
  canvas.solid("M56 55 L76 55 L76 42 L99 62 L76 82 L76 69 L56 69 Z", kWhite, kEmblemDetail);
}

// Draws the sword as it is, then once more with x turned into 100 - x, so that a point at 20 lands
// at 80. The shift to 100 must come before the scale, or the second sword would fall to the left
// of the square.
void crossedSwords(Canvas& canvas) {
  goods::sword(canvas);
  const Placed mirrored(canvas, {100, 0});
  canvas.scale(-1, 1);
  goods::sword(canvas);
}

}  // namespace varnel::art::symbols
