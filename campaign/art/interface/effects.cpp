/*
 * Renders animation strips and saves them as one PNG per table entry. An effect is a plain
 * function of time that paints a single moment, so nothing is carried from frame to frame and
 * movement must follow from `time` alone. Shared curves fade the pictures in and out, and shared
 * helpers add rings, specks and drops, while the emblems come from other files through `place`.
 */
#include <algorithm>
#include <string>

#include "art/canvas/random.h"
#include "art/interface/charms.h"
#include "art/interface/emblem.h"
#include "art/interface/goods.h"
#include "art/interface/pictures.h"
#include "art/interface/symbols.h"
#include "art/motifs/brush.h"
#include "art/motifs/motifs.h"

namespace varnel::art {
namespace {

// Time runs 0, 1/12 and so on to 11/12 and never reaches 1. Frame 6 falls exactly on the half, and
// frame 0 is where the fading curves are at zero.
constexpr int kFrames = 12;
constexpr int kStrategyFrameSize = 96;
/// A change of status is laid on the unit's own tile, corner to corner.
constexpr int kChangeFrameSize = 48;
constexpr Point kChest{0, -20};

/// Paints one moment, with the origin at the target's feet. `time` runs from 0 to 1; the outcome falls at a half.
using Effect = void (*)(Canvas&, double time);

/// Rises from 0 to 1 at half time, and falls back.
double swell(double time) { return std::sin(radians(180 * time)); }

/// Holds at 1 for most of the time.
double presence(double time) { return std::min(1.0, 2 * swell(time)); }

// The radius grows from 12 towards 40, and the height is a quarter of the width, so the circle
// seems to lie on the ground. Passing `1 - time` makes it close in instead, with the same fading,
// because `swell` is symmetrical.
void groundRing(Canvas& canvas, double time, Colour colour) {
  const double radius = 12 + 28 * time;
  canvas.stroke(ellipse({0, -4}, radius, radius * 0.25), withAlpha(colour, swell(time)), 2.5);
}

/// Specks that drift up, or down for a negative `rise`.
void motes(Canvas& canvas, double time, const Path& shape, Colour colour, double rise) {
  // The fixed seed gives the same numbers in every frame, so a speck keeps its start and phase and
  // only its age moves. Adding or reordering draws inside the loop would change the whole pattern.
  Random random(7);
  for (int i = 0; i < 14; ++i) {
    // Up is negative here. With a rise of -50 a speck starts 50 higher and falls back to the
    // chosen point.
    const Point start = random.within({-30, -16}, {30, 0}) + Point{0, std::min(rise, 0.0)};
    // The age wraps round: a phase of 0.75 at time 0.5 gives 0.25. The jump back to the start is
    // not seen, because `swell` brings the size to zero at both ends of the age.
    const double age = std::fmod(time + random.between(0, 1), 1);
    const double size = swell(age) * presence(time);
    canvas.fill(shape.scaled(size, size).moved(start - Point{0, rise * age}), colour);
  }
}

/// Drops or chips thrown up from the target in the second half of the time.
void spray(Canvas& canvas, double time, Colour colour) {
  // Nothing shows before time 0.45, so the first frame with drops is frame 6, at age 0.1. In the
  // last frame the age is about 0.93, and the factor 1.15 - age still keeps the radii above zero.
  const double age = 2 * time - 0.9;
  if (age < 0) return;
  Random random(3);
  for (int i = 0; i < 18; ++i) {
    const Point speed = random.within({-42, -90}, {42, -40});
    // The squared term pulls the drops down again after their throw, and the -8 starts them a
    // little above the feet.
    canvas.fill(circle(speed * age + Point{0, 50 * age * age - 8}, random.between(2, 4.5) * (1.15 - age)), colour);
  }
}

void fire(Canvas& canvas, double time) {
  canvas.glow(kChest - Point{0, 10}, 36, withAlpha(kEmber, 0.6 * swell(time)));
  drawFlame(canvas, {-22, -2}, 44 * swell(time), 2 * time + 0.3);
  drawFlame(canvas, {22, -2}, 48 * swell(time), 2 * time + 0.6);
  // Squaring the swell makes the middle flame lag and then overtake. At time 0.25 the sizes are
  // about 31, 34 and 42, and at the half they are 44, 48 and 84.
  drawFlame(canvas, {0, 2}, 84 * swell(time) * swell(time), 2 * time);
  motes(canvas, time, circle({}, 2), kFlameHeart, 70);
}

// Stacks eight flattened coils into a funnel: the radius grows from 9 at the bottom to 38.4 at the
// top, 70 units higher. Every coil is an open arc of 280 degrees that makes two and a half turns
// over the full time, and the sine sways its centre by up to 4.
void wind(Canvas& canvas, double time) {
  for (int coil = 0; coil < 8; ++coil) {
    const double radius = (9 + coil * 4.2) * presence(time);
    const Point centre{4 * std::sin(coil + time * 12), -4 - coil * 10.0};
    std::vector<Point> arc;
    for (int degrees = 0; degrees <= 280; degrees += 40) {
      const Point round = polar(radius, degrees + coil * 70 + time * 900);
      arc.push_back(centre + Point{round.x, round.y * 0.3});
    }
    // The wider, fainter jade stroke lies under the pale one and gives it a soft edge.
    canvas.fill(brushStroke(curve(arc), {0.5, 6, 8, 0.5}), withAlpha(kJade, 0.6 * presence(time)));
    canvas.fill(brushStroke(curve(arc), {0.5, 3, 5, 0.5}), withAlpha(charms::kBreeze, presence(time)));
  }
  motes(canvas, time, leaf({-5, 2}, {}, {5, -2}, 5), kGold, 70);
}

void water(Canvas& canvas, double time) {
  groundRing(canvas, time, kFoam);
  const double size = 80 * swell(time);
  // The emblem's water ends at 90 of its 100 units. With the centre 0.4 of the size above the
  // feet, that edge stays on the ground line however large the wave grows: -0.4 - 0.5 + 0.9 = 0.
  place(canvas, charms::wave, {-20 + 40 * time, -size * 0.4}, size, 0.9 * presence(time));
  spray(canvas, time, kFoam);
}

void rock(Canvas& canvas, double time) {
  // Squaring the time makes the fall speed up: a quarter of the way at time 0.25, and landed at
  // the half, just after the spray begins. The dust is tied to the same value, so it thickens as
  // the rocks come down.
  const double fall = std::min(1.0, 4 * time * time);
  for (const double x : {-24, 0, 24})
    canvas.glow({x * time * 1.2, -14}, 20, withAlpha(kParchment, fall * presence(time)));
  place(canvas, charms::rocks, {0, -62 + 38 * fall}, 62, presence(time));
  spray(canvas, time, darker(kStone));
}

void weaken(Canvas& canvas, double time) {
  canvas.glow(kChest, 26, withAlpha(kIndigo, 0.8 * swell(time)));
  groundRing(canvas, 1 - time, lighter(kIndigo, 0.5));
  // The middle arrow comes last and lies over the others. Those at the sides are 22 across instead
  // of 34 and hang 8 lower.
  for (const double x : {-24, 24, 0}) {
    place(canvas, charms::arrowDown, {x, -70 + 48 * time + std::abs(x) / 3}, 34 - std::abs(x) / 2, presence(time));
  }
}

void strengthen(Canvas& canvas, double time) {
  canvas.glow(kChest, 26, withAlpha(kGold, 0.8 * swell(time)));
  groundRing(canvas, time, kFlameHeart);
  for (const double x : {-24, 24, 0}) {
    place(canvas, charms::arrowUp, {x, -22 - 48 * time + std::abs(x) / 2}, 34 - std::abs(x) / 2, presence(time));
  }
}

void poison(Canvas& canvas, double time) {
  for (int degrees = 0; degrees < 360; degrees += 60) {
    canvas.glow(Point{0, -30} + polar(16, degrees + 140 * time), 20, withAlpha(charms::kVenom, 0.85 * swell(time)));
  }
  motes(canvas, time, circle({}, 4), rgb(0xa8e060, 0.85), 54);
  // This fades with `swell` rather than `presence`, so the skull is solid only around the half.
  place(canvas, charms::skull, {0, -38 - 30 * time}, 32, swell(time));
}

void chaos(Canvas& canvas, double time) {
  {
    // The block ends the turning before the stars are painted; otherwise they would be spun along
    // with the whirl.
    const Placed spun(canvas, {0, -46}, 1, -720 * time);
    place(canvas, charms::whirl, {}, 42 * swell(time), presence(time));
  }
  for (int degrees = 0; degrees < 360; degrees += 72) {
    const Point round = polar(34, degrees + 400 * time);
    const double size = 8 * presence(time);
    canvas.solid(star(5, size, size / 2).moved({round.x, round.y * 0.35 - 38}), kGold, {0.8, 0, 0});
  }
}

void bind(Canvas& canvas, double time) {
  // The chains tighten from 38 to 21 by the half and then hold.
  const double reach = 38 - 17 * std::min(1.0, 2 * time);
  canvas.glow(kChest, 26, withAlpha(kIndigo, 0.6 * swell(time)));
  for (const double tilt : {-18, 18}) {
    for (int degrees = -10; degrees <= 190; degrees += 40) {
      const Point round = polar(reach, degrees);
      // The chain emblem is itself drawn at -45 degrees, so the 45 here lays it flat before it
      // follows the curve. At 90 degrees, the lowest point, only the tilt is left.
      const Placed link(canvas, kChest + rotated({round.x, round.y * 0.4 - 4}, tilt), 1,
                        45 + tilt + (degrees - 90) * 0.5);
      place(canvas, charms::chain, {}, 15, presence(time));
    }
  }
}

void seal(Canvas& canvas, double time) {
  {
    const Placed spun(canvas, {0, -30}, 0.6 + 0.4 * swell(time), 120 * time);
    canvas.stroke(circle({}, 32).add(star(8, 31, 23)), rgb(0xff6848, presence(time)), 2);
  }
  // The talisman shrinks from 70 to 36 by the half, as if pressed onto the target, and stays
  // there.
  place(canvas, charms::talisman, {0, -30}, 70 - 34 * std::min(1.0, 2 * time), presence(time));
}

void wake(Canvas& canvas, double time) {
  // Three rings share one path a third of the time apart. A ring has faded out by the time its age
  // wraps, so its return to radius 10 reads as a new one.
  for (const double lead : {0.0, 0.33, 0.66}) {
    const double age = std::fmod(time + lead, 1);
    canvas.stroke(circle({0, -46}, 10 + 33 * age), withAlpha(kFlameHeart, (1 - age) * presence(time)), 3);
  }
  // The origin moves to the pivot, and the bell is placed 16 below it, which puts its loop about 3
  // units from the pivot. It swings there and back twice.
  const Placed swung(canvas, {0, -74}, 1, 24 * std::sin(radians(720 * time)));
  place(canvas, charms::bell, {0, 16}, 36, presence(time));
}

void heal(Canvas& canvas, double time) {
  canvas.glow({0, -26}, 32, withAlpha(charms::kVigour, 0.7 * swell(time)));
  groundRing(canvas, time, charms::kVigour);
  place(canvas, charms::lotus, {0, -46 - 20 * time}, 18 + 22 * time, presence(time));
  motes(canvas, time, star(4, 6.5, 1.8), kWhite, 62);
}

/// The same strip serves a rise and a fall, so it only says which value changed.
template <Emblem kValue>
void change(Canvas& canvas, double time) {
  // The centre, 18 above the feet, is the middle of the tile: 48 - 6 - 18 = 24. The ring stays
  // below radius 22, so even with its line it keeps inside the tile. The emblem is a template
  // argument because an `Effect` is a bare function pointer and cannot carry one.
  canvas.glow({0, -18}, 23, withAlpha(kFlameHeart, 0.8 * swell(time)));
  canvas.stroke(circle({0, -18}, 10 + 12 * time), withAlpha(kWhite, swell(time)), 2);
  place(canvas, kValue, {0, -18}, 20 + 12 * swell(time), presence(time));
}

struct Strip {
  std::string name;
  Effect effect;
  int size = kStrategyFrameSize;
};

// The names become file names, so they must differ or a later strip would overwrite an earlier
// one. Entries without a size take the default of the struct.
const Strip kStrips[] = {
    {"fire", fire},
    {"wind", wind},
    {"water", water},
    {"rock", rock},
    {"weaken", weaken},
    {"strengthen", strengthen},
    {"poison", poison},
    {"chaos", chaos},
    {"bind", bind},
    {"seal", seal},
    {"wake", wake},
    {"heal", heal},
    {"attack_change", change<goods::sword>, kChangeFrameSize},
    {"defense_change", change<symbols::shield>, kChangeFrameSize},
    {"move_change", change<symbols::boot>, kChangeFrameSize},
};

}  // namespace

void drawEffects(const std::filesystem::path& folder) {
  for (const auto& [name, effect, size] : kStrips) {
    std::vector<Canvas> frames;
    // The counter is a double so that `frame / kFrames` keeps its fraction; with an int it would
    // be 0 in every frame.
    for (double frame = 0; frame < kFrames; ++frame) {
      // The reference holds only until the next `emplace_back`, which may move the frames in
      // memory.
      Canvas& canvas = frames.emplace_back(size, size);
      canvas.translate({size / 2.0, size - 6.0});
      effect(canvas, frame / kFrames);
    }
    stack(frames).save(folder / (name + ".png"));
  }
}

}  // namespace varnel::art
