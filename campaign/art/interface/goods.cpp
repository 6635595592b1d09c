/*
 * Paints pictures of carried goods from inked shapes, laid back to front in a square of 100 units.
 * Joints are hidden rather than fitted: a guard, belt or collar goes on after the parts that meet
 * beneath it, so changing the order opens gaps. Long weapons share a slanted placement, while the
 * armours and the horses share a common body and differ in colour and texture.
 */
#include "art/interface/goods.h"

#include "art/interface/emblem.h"
#include "art/motifs/calligraphy.h"
#include "art/motifs/motifs.h"

namespace varnel::art::goods {
namespace {

// Shared by the leather armour, the bow and the brown horse, so a change shows in all three.
constexpr Colour kHide = rgb(0xa5683a);
constexpr Colour kPorcelain = rgb(0xe6efe8);

/// Long things are drawn upright round the origin, and lie along the square's diagonal.
Placed slanted(Canvas& canvas) { return Placed(canvas, {50, 50}, 1, 45); }

// The texture is a plain function pointer, so the lambdas passed in cannot capture and use only
// constants and their canvas, which they call `body`.
void cuirass(Canvas& canvas, Colour colour, Colour trim, void (*texture)(Canvas&)) {
  const Path body =
      "M28 16 L39 12 Q50 26 61 12 L72 16 Q70 40 73 46 L69 64 L78 90 Q50 99 22 90 L31 64 L27 46 Q30 40 28 16 Z";
  canvas.solid(body, colour, kEmblemFinish);
  {
    // The clip lets a texture run past the edges without care, and it ends with the block, so the
    // shoulder guards are painted whole over it.
    const auto inside = canvas.scope();
    canvas.clip(body);
    texture(canvas);
  }
  const Path shoulder = "M33 14 Q10 16 6 44 Q18 48 29 40 Q34 28 33 14 Z";
  for (const Path& guard : {shoulder, shoulder.mirrored(50)}) canvas.solid(guard, colour, kEmblemFinish);
  inkedLine(canvas, "M37 13 Q50 30 63 13", trim, 4, 2);
  canvas.solid(rectangle(29, 60, 42, 9), trim, kEmblemDetail);
  canvas.solid(circle({50, 64.5}, 6.5), kGold, kEmblemDetail);
}

void horseHead(Canvas& canvas, Colour coat, Colour mane, Colour bridle) {
  // The mane lies behind the head, and the forelock is painted after it, in front.
  canvas.solid("M44 12 Q72 6 80 28 L76 30 Q92 42 91 60 L86 56 Q98 74 94 92 L70 90 Z", mane, kEmblemFinish);
  canvas.solid(
      "M38 20 L37 3 L50 16 Q78 26 84 94 L38 94 Q50 74 46 56 Q36 62 28 70 Q20 78 11 72 Q3 66 8 57 Q24 34 38 20 Z", coat,
      kEmblemFinish);
  canvas.solid("M48 15 Q34 14 26 32 Q40 30 48 15 Z", mane, kEmblemDetail);
  inkedLine(canvas, "M16 48 L30 66 M24 57 L54 28 M29 65 Q50 86 78 66", bridle, 3, 1.2);
  canvas.solid(circle({25, 58}, 3.5), kGold, {1.5, 0, 0});
  canvas.fill(ellipse({35, 37}, 3.2, 3.6), kInk);
  canvas.fill(circle({34, 36}, 1.1), kWhite);
  canvas.fill(ellipse({13, 62}, 1.8, 2.6), kInk);
}

}  // namespace

void herb(Canvas& canvas) {
  for (const Point tip : {Point{6, 44}, Point{95, 46}, Point{20, 12}, Point{80, 12}, Point{50, 2}}) {
    // The bend lies 0.35 of the way from the middle towards the tip: for a tip at x = 20 that is
    // 50 - 10.5 = 39.5. The rib below uses the same bend, so it follows its leaf.
    const Point handle{mix(Point{50, 0}, tip, 0.35).x, 38};
    canvas.solid(leaf({50, 74}, handle, tip, 22), tip.y > 40 ? kJade : rgb(0x74b050), kEmblemDetail);
    canvas.stroke(Path().moveTo({50, 74}).bendTo(handle, tip), withAlpha(kInk, 0.4), 1.4);
  }
  inkedLine(canvas, "M49 72 Q46 86 38 94 M50 72 L51 96 M51 72 Q56 86 64 92", kStraw, 4, 2);
  // The tie covers the point at y = 74 where the leaves meet the stalks.
  canvas.solid(roundedRectangle(40, 69, 20, 9, 3), kVermilion, kEmblemDetail);
}

void salve(Canvas& canvas) {
  canvas.solid("M38 24 L30 7 Q42 11 50 3 Q58 11 70 7 L62 24 Z", kVermilion, kEmblemDetail);
  canvas.solid("M37 22 L63 22 L60 34 C92 44 88 80 66 94 L34 94 C12 80 8 44 40 34 Z", kPorcelain, kEmblemFinish);
  const Colour glaze = rgb(0x3f68a8);
  canvas.stroke("M30 43 Q50 50 70 43 M30 85 Q50 90 70 85", glaze, 3);
  // Five petals, the first pointing up. Their centres are about 9.4 apart and their radius is 5,
  // so neighbours just overlap and read as one flower.
  for (int degrees = -90; degrees < 270; degrees += 72)
    canvas.fill(circle(Point{50, 66} + polar(8, degrees), 5), glaze);
  canvas.fill(circle({50, 66}, 3.5), kGold);
}

void wine(Canvas& canvas) {
  canvas.solid("M34 24 L66 24 C98 34 92 74 70 95 L30 95 C8 74 2 34 34 24 Z", rgb(0x7c4a2c), kEmblemFinish);
  canvas.solid("M34 20 Q30 5 50 5 Q70 5 66 20 L76 33 L60 30 L50 36 L40 30 L24 33 Z", kVermilion, kEmblemDetail);
  inkedLine(canvas, "M34 21 Q50 25 66 21", kStraw, 3, 1.4);
  canvas.solid("M50 38 L76 64 L50 90 L24 64 Z", kParchment, {2, 0, 0});
  // A single character, given as a `char32_t`, so the source has to be read in the right encoding.
  canvas.fill(written(U'酒', {50, 63}, 26, 1.2), kInk);
}

void cap(Canvas& canvas) {
  const Colour cloth = rgb(0x4a6a9c);
  canvas.solid(leaf({72, 62}, {98, 64}, {92, 96}, 12), cloth, kEmblemDetail);
  canvas.solid(leaf({70, 66}, {82, 80}, {70, 98}, 11), cloth, kEmblemDetail);
  canvas.solid("M34 36 Q30 8 52 8 Q72 8 66 36 Z", cloth, kEmblemFinish);
  // The front of the cap covers the foot of the topknot and the roots of the ribbons, and the band
  // then covers its lower edge.
  canvas.solid("M14 68 Q14 30 48 30 Q82 30 82 68 Z", cloth, kEmblemFinish);
  canvas.stroke("M42 33 Q32 44 31 60 M56 33 Q64 44 65 60", darker(cloth, 0.4), 2);
  canvas.solid("M12 60 Q48 52 84 60 L84 76 Q48 68 12 76 Z", kParchment, kEmblemDetail);
  canvas.solid(roundedRectangle(40, 55, 16, 17, 4), rgb(0x66b48c), kEmblemDetail);
}

void helm(Canvas& canvas) {
  const Colour metal = lighter(kIron, 0.3);
  canvas.solid("M50 22 Q44 0 66 3 Q86 6 90 28 Q76 14 56 24 Z", kVermilion, kEmblemDetail);
  // The dark hollow where a face would be. The cheek guards and the dome cover its sides and top,
  // so only its middle shows.
  canvas.solid(rectangle(28, 56, 44, 30), darker(kIron, 0.7), {2, 0, 0});
  const Path cheek = "M19 56 L36 58 Q34 80 42 94 Q18 96 7 86 Q18 76 19 56 Z";
  for (const Path& guard : {cheek, cheek.mirrored(50)}) canvas.solid(guard, kIron, kEmblemFinish);
  canvas.solid("M18 60 Q18 24 50 20 Q82 24 82 60 Z", metal, kEmblemFinish);
  canvas.solid("M46 56 L47 18 L50 12 L53 18 L54 56 Z", kGold, {2, 0, 0});
  canvas.solid("M15 52 Q36 55 50 46 Q64 55 85 52 L85 63 Q62 62 50 70 Q38 62 15 63 Z", kGold, kEmblemDetail);
  canvas.solid(circle({50, 58}, 4), kVermilion, {1.6, 0, 0});
}

void sword(Canvas& canvas) {
  // The slant lasts as long as this variable. Without a name it would be gone before the first
  // shape is painted.
  const Placed placed = slanted(canvas);
  // The point lies 64 from the centre, more than half the square's side, but on the diagonal that
  // is about 45 along both axes, still inside.
  const Path steel = "M0 -64 L8 -50 L8 24 L-8 24 L-8 -50 Z";
  canvas.fill(steel, kWhite);
  canvas.fill("M0 -64 L8 -50 L8 24 L0 24 Z", darker(kSteel, 0.2));
  // The outline follows the two fills, because the shaded half would otherwise cover part of the
  // ink.
  canvas.stroke(steel, kInk, 3);
  canvas.solid(rectangle(-5, 28, 10, 24), kVermilion, kEmblemDetail);
  // The steel ends at 24 and the grip begins at 28; the guard, from 17 to 33, hides the gap.
  canvas.solid("M-20 18 Q-8 24 0 17 Q8 24 20 18 Q18 33 0 33 Q-18 33 -20 18 Z", kGold, kEmblemDetail);
  canvas.solid(circle({0, 54}, 7), kGold, kEmblemDetail);
}

void blade(Canvas& canvas) {
  const Placed placed = slanted(canvas);
  canvas.solid(leaf({0, 54}, {20, 46}, {30, 26}, 10), kVermilion, kEmblemDetail);
  canvas.solid("M-7 24 Q-5 -10 -12 -36 L-6 -42 L-12 -62 Q22 -44 14 -8 Q10 10 7 24 Z", kSteel, kEmblemFinish);
  canvas.stroke("M-1 16 Q2 -12 -3 -34", kIron, 2.5);
  canvas.solid(rectangle(-5, 28, 10, 20), kIndigo, kEmblemDetail);
  // Here too the guard bridges the 4 units between blade and grip.
  canvas.solid(roundedRectangle(-16, 21, 32, 9, 4), kGold, kEmblemDetail);
  inkedLine(canvas, circle({0, 53}, 6), kGold, 3.5, 2);
}

void spear(Canvas& canvas) {
  const Placed placed = slanted(canvas);
  inkedLine(canvas, line({0, -20}, {0, 60}), lighter(kWood, 0.15), 6, kEmblemEdge);
  canvas.solid("M-4 -22 Q-16 -10 -13 6 L-6 -1 L0 10 L6 -1 L15 5 Q16 -10 4 -22 Z", kVermilion, kEmblemDetail);
  canvas.solid("M0 -66 Q5 -50 12 -38 L4 -24 L-4 -24 L-12 -38 Q-5 -50 0 -66 Z", kSteel, kEmblemFinish);
  // The head ends at -24 and the shaft begins at -20, so this collar from -26 to -18 joins them
  // and also covers the top of the tassel.
  canvas.solid(roundedRectangle(-7, -26, 14, 8, 3), kGold, kEmblemDetail);
}

void bow(Canvas& canvas) {
  const Placed placed = slanted(canvas);
  // The string is drawn back to y = 30, and the arrow, painted last along the same axis, crosses
  // string, stave and grip.
  canvas.stroke("M-50 8 L0 30 L50 8", kInk, 2);
  inkedLine(canvas, "M-57 3 Q-46 14 -37 -4 Q-24 -28 0 -19 Q24 -28 37 -4 Q46 14 57 3", kHide, 6.5, kEmblemEdge);
  inkedLine(canvas, line({-7, -20}, {7, -20}), kGold, 7, 2);
  inkedLine(canvas, line({0, 36}, {0, -42}), kStraw, 3, 1.8);
  canvas.solid("M0 -60 L8 -40 L0 -44 L-8 -40 Z", kSteel, kEmblemDetail);
  canvas.solid("M0 20 L8 30 L8 46 L0 38 L-8 46 L-8 30 Z", kVermilion, kEmblemDetail);
}

void scroll(Canvas& canvas) {
  const Placed placed(canvas, {50, 50}, 1, -10);
  canvas.solid(rectangle(-32, -28, 64, 56), lighter(kParchment, 0.6), kEmblemDetail);
  canvas.stroke("M16 -18 L16 -6 M16 1 L16 18 M5 -18 L5 4 M5 11 L5 17 M-6 -18 L-6 -10 M-6 -3 L-6 10", kInk, 3.6);
  canvas.fill(rectangle(-21, 9, 9, 10), kVermilion);
  for (const double x : {-35, 35}) {
    inkedLine(canvas, line({x, -38}, {x, 38}), kGold, 6, 2.2);
    // The jade roll is shorter than the rod beneath it, which leaves 6 units of gold at both ends,
    // and it overlaps the edge of the sheet by 4.5.
    canvas.solid(roundedRectangle(x - 7.5, -32, 15, 64, 3), kJade, kEmblemDetail);
  }
}

void staff(Canvas& canvas) {
  inkedLine(canvas, "M12 94 Q36 62 44 34 Q48 6 68 8 Q84 12 76 26", lighter(kWood, 0.15), 7, kEmblemEdge);
  canvas.solid(leaf({44, 34}, {28, 32}, {20, 14}, 13), kGrass, kEmblemDetail);
  // The cord comes before the gourd, whose neck hides its lower end.
  canvas.stroke("M75 26 L73 42", kVermilion, 3);
  canvas.solid("M70 38 L76 38 C86 44 85 54 80 58 C98 70 88 90 73 90 C58 90 48 70 66 58 C61 54 60 44 70 38 Z", kOchre,
               kEmblemFinish);
  inkedLine(canvas, "M66 58 Q73 61 80 58", kVermilion, 3, 1.2);
}

void robe(Canvas& canvas) {
  const Colour silk = rgb(0x6fa690);
  canvas.solid("M38 10 L62 10 Q84 16 97 42 L88 66 L68 46 L78 92 Q50 98 22 92 L32 46 L12 66 L3 42 Q16 16 38 10 Z", silk,
               kEmblemFinish);
  canvas.fill("M40 11 L60 11 L50 28 Z", darker(silk, 0.6));
  inkedLine(canvas, "M39 11 L50 29 M61 11 L39 48 M6 43 L13 62 M94 43 L87 62", kWhite, 4.5, 1.6);
  // The sash hides the end of the long lapel, which stops at y = 48.
  canvas.solid(rectangle(31, 48, 38, 9), kIndigo, kEmblemDetail);
  inkedLine(canvas, "M48 54 L44 80 M52 54 L56 74", kGold, 3, 1.4);
}

void leather(Canvas& canvas) {
  cuirass(canvas, kHide, darker(kWood), [](Canvas& body) {
    body.stroke("M20 36 Q50 44 80 36 M20 49 Q50 57 80 49 M50 22 L50 96 M39 68 L35 96 M61 68 L65 96", darker(kHide, 0.6),
                2);
    for (const Point stud : {Point{39, 32}, Point{61, 32}, Point{39, 46}, Point{61, 46}})
      body.fill(circle(stud, 2.2), kGold);
  });
}

void mail(Canvas& canvas) {
  cuirass(canvas, lighter(kIron, 0.35), kVermilion, [](Canvas& body) {
    // The scales are 9 wide, and odd rows begin half a scale further on, at 22.5 instead of 18.
    // Rows are 7 apart and run from 22 to 85, and the clip trims whatever passes the armour's
    // edge.
    for (int row = 0; row < 10; ++row) {
      for (double x = 18 + row % 2 * 4.5; x < 82; x += 9) {
        body.stroke(Path("M0 0 Q4.5 11 9 0").moved({x, 22.0 + row * 7}), darker(kIron, 0.5), 1.4);
      }
    }
    // Painted after the scales so that the plate covers them.
    body.solid(circle({50, 41}, 11), kGold, kEmblemDetail);
  });
}

void horse(Canvas& canvas) { horseHead(canvas, kHide, darker(kWood, 0.5), kStraw); }

void steed(Canvas& canvas) { horseHead(canvas, kWhite, kGold, kVermilion); }

}  // namespace varnel::art::goods
