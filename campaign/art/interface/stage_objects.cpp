/*
 * Draws the animated objects of the battle map as one picture per frame, and the special skill's
 * cut-in as a single sheet with its frames side by side. Each drawing function gets a time that
 * starts at 0 and stays below 1, and derives all movement, growth and fading from it. Nothing is
 * carried from one frame to the next: where chance is used, the generator is seeded anew with the
 * same number, so the shapes stay the same while they move.
 */
#include <algorithm>

#include <fmt/format.h>

#include "art/canvas/random.h"
#include "art/interface/emblem.h"
#include "art/interface/pictures.h"
#include "art/interface/symbols.h"
#include "art/motifs/brush.h"
#include "art/motifs/calligraphy.h"
#include "art/motifs/motifs.h"

namespace varnel::art {
namespace {

constexpr int kCutInFrames = 12;
constexpr int kCutInWidth = 768;
constexpr int kCutInHeight = 130;

void flame(Canvas& canvas, double time) {
  canvas.glow({24, 28}, 22, withAlpha(kEmber, 0.5));
  canvas.fill(ellipse({24, 41}, 19, 5), withAlpha(kInk, 0.55));
  // The two side flames run ahead of the middle one by 0.4 and 0.7, so the three don't flicker in
  // step. The middle one comes last, to stand in front.
  drawFlame(canvas, {13, 41}, 22, time + 0.4);
  drawFlame(canvas, {35, 41}, 25, time + 0.7);
  drawFlame(canvas, {24, 44}, 40, time);
  // The sparks rise and shrink with time. At the last of 8 frames, 0.875, the radii are still
  // 0.525 and 0.325; a time above 1.2 would make the second negative.
  canvas.fill(circle({14, 20 - 18 * time}, 1.4 - time).add(circle({35, 16 - 14 * time}, 1.2 - time)), kFlameHeart);
}

void banner(Canvas& canvas, double time) { drawBanner(canvas, {16, 45.5}, kVermilion, time); }

// The time is unused, but the parameter is needed to fit StageObject::draw.
void barricade(Canvas& canvas, double /*time*/) {
  castShadow(canvas, {25, 40}, 22, 5);
  const auto stakes = [&](double lean, Colour colour) {
    for (const double x : {11, 24, 37}) {
      const Placed placed(canvas, {x, 28}, 1, lean);
      canvas.solid("M-2.2 15 L-2.2 -12 L0 -20 L2.2 -12 L2.2 15 Z", colour, {0.9, 1, 0.6});
      canvas.fill("M-1.6 -12 L0 -18 L1.6 -12 Z", kParchment);
    }
  };
  // Drawn from back to front: one row of stakes, the beam across it, then the row that leans the
  // other way.
  stakes(-28, kWood);
  canvas.solid(capsule({4, 28}, 3, {44, 28}, 3), kEarth, {0.9, 1.5, 1});
  stakes(28, lighter(kEarth, 0.15));
}

void blast(Canvas& canvas, double time) {
  const Placed placed(canvas, {72, 74});
  const double spread = std::sqrt(time + 0.05);
  // Stays at 1 until time is about 0.58, then falls to 0.24 in the last of 10 frames, at 0.9.
  const double fade = std::min(1.0, 2.4 * (1 - time));
  canvas.glow({}, 70 * spread, withAlpha(kEmber, 1 - time));
  canvas.stroke(ellipse({0, 12}, 68 * spread, 30 * spread), withAlpha(kFlameHeart, 1 - time), 3);
  // The fixed seed gives each billow the same random numbers in every frame. This holds only while
  // the number and order of the draws don't depend on time.
  Random random(11);
  // From the widest layer to the narrowest, so the inner ones lie on top. The outer layer starts
  // to turn to smoke at a time of about 0.18, the inner one only at 0.5.
  for (const double layer : {1.0, 0.65, 0.3}) {
    const Colour hot = layer > 0.7 ? kVermilion : mix(kFlameHeart, kEmber, layer * layer * 2);
    const Colour colour = mix(hot, darker(kStone, layer * 0.6), std::clamp(2.2 * time + layer - 1.4, 0.0, 1.0));
    Path billows;
    for (int degrees = 0; degrees < 360; degrees += 40) {
      const Point centre = polar(random.between(28, 42) * layer * spread, degrees + 90 * layer);
      billows.add(circle(centre - Point{0, 10 * time}, random.between(13, 21) * spread * (0.4 + 0.6 * fade)));
    }
    canvas.fill(billows, withAlpha(colour, fade));
  }
  // The flash must end before time reaches about 0.42, where its alpha would fall below zero.
  if (time < 0.35) canvas.fill(star(9, 30 + 120 * time, 12 + 20 * time), withAlpha(kWhite, 1 - 2.4 * time));
}

/// Covers the legs of a unit that stands on water. Its picture may be larger than a tile, hence the spare room.
void boat(Canvas& canvas, double time) {
  canvas.translate({0, 2 * time});
  canvas.fill(ellipse({24, 43}, 23, 4), withAlpha(kWater, 0.9));
  canvas.solid("M1 30 Q10 37 24 37 Q38 37 47 30 Q45 43 36 45 L12 45 Q3 43 1 30 Z", kWood, {1, 2, 0});
  canvas.stroke("M2.5 32.5 Q10 38.5 24 38.5 Q38 38.5 45.5 32.5", kOchre, 1.6);
  canvas.stroke(Path("M3 45 Q8 43 13 45.5 M18 46 Q23 44 28 46 M33 45.5 Q38 43 42 45").moved({4 * time, 0}), kFoam, 1.2);
}

/// A stroke of red that sweeps across the battle, bearing the word for a special skill.
void cutInFrame(Canvas& canvas, double time) {
  // Opens over the first frames and closes over the last. With 12 frames it is 0, 0.375, 0.75 and
  // then 1, and it ends at about 0.52.
  const double opening = std::min({1.0, 4.5 * time, 5 * (1.02 - time)});
  const double middle = kCutInHeight / 2.0;
  const double half = 52 * opening;
  const Path band = rectangle(0, middle - half, kCutInWidth, 2 * half);
  const Colour dark = rgb(0x300c0c, 0.85);
  canvas.fillLinear(band, {}, {kCutInWidth, 0}, {{0, dark}, {0.5, rgb(0xb83420, 0.95)}, {1, dark}});
  // The gold edges are drawn before the clip, which would otherwise cut off their outer halves.
  for (const double y : {middle - half, middle + half}) inkedLine(canvas, line({0, y}, {kCutInWidth, y}), kGold, 2.5);
  canvas.clip(band);
  Random random(5);
  for (int i = 0; i < 36; ++i) {
    const Point start = random.within({0, 14}, {kCutInWidth, kCutInHeight - 14});
    // A streak trails 160 behind its head, so it is out of sight on the left at 0 and on the right
    // at 928, where it wraps. From 700 at time 0.5 the head comes to 1150 - 928 = 222.
    const Point head{std::fmod(start.x + 900 * time, kCutInWidth + 160), start.y};
    canvas.fill(leaf(head - Point{160, 0}, head - Point{30, 0}, head, 2.2), withAlpha(kFlameHeart, 0.4));
  }
  const Point centre{kCutInWidth / 2.0, middle};
  // The characters close in from about 255 either side of the centre to 104, and rest there from
  // time 0.45. Without the max, the power of a negative number would be NaN.
  const Point apart{104 + 500 * std::pow(std::max(0.0, 0.45 - time), 1.5), 0};
  canvas.glow(centre, 110, withAlpha(kFlameHeart, 0.55));
  place(canvas, symbols::crossedSwords, centre, 92);
  const Path word = written(U'特', centre - apart, 80, 1.25).add(written(U'技', centre + apart, 80, 1.25));
  canvas.stroke(word, kInk, 5);
  canvas.fillLinear(word, {0, 25}, {0, 105}, {{0, kWhite}, {1, kGold}});
}

Canvas cutIn() {
  Canvas sheet(kCutInWidth * kCutInFrames, kCutInHeight);
  // A double counter keeps frame / kCutInFrames from being an integer division.
  for (double frame = 0; frame < kCutInFrames; ++frame) {
    const Placed placed(sheet, {frame * kCutInWidth, 0});
    // Holds the frame to its own cell, so that nothing spills into its neighbours on the sheet.
    sheet.clip(rectangle(0, 0, kCutInWidth, kCutInHeight));
    cutInFrame(sheet, frame / kCutInFrames);
  }
  return sheet;
}

struct StageObject {
  const char* name;
  void (*draw)(Canvas&, double time);
  int frames;
  int size;
};

// Name, drawing function, frames and canvas size. The frame number is added to the name, so even
// the single barricade is saved as barricade0.png.
constexpr StageObject kObjects[] = {
    {"flame", flame, 8, 48},   {"banner", banner, 8, 48}, {"barricade", barricade, 1, 48},
    {"blast", blast, 10, 144}, {"boatmask", boat, 2, 64},
};

}  // namespace

void drawStageObjects(const std::filesystem::path& folder) {
  for (const auto& [name, draw, frames, size] : kObjects) {
    for (int frame = 0; frame < frames; ++frame) {
      Canvas canvas(size, size);
      // Without the cast this would be an integer division, and every frame would be drawn at time
      // 0.
      draw(canvas, static_cast<double>(frame) / frames);
      canvas.save(folder / fmt::format("{}{}.png", name, frame));
    }
  }
  cutIn().save(folder / "skillview.png");
}

}  // namespace varnel::art
