#include "art/figures/sheets.h"

#include "art/figures/body/figure.h"
#include "art/figures/body/poses.h"

namespace varnel::art {
namespace {

constexpr Frame kFieldFrame{48, 64, {24, 56}, 1.16};
constexpr Frame kTileFrame{48, 48, {24, 44}, 0.98};

/// How far the battle shifts an attack frame: to the left for a blow downwards, and up for a blow sideways.
constexpr int kAttackShift = 10;
/// The step into a blow downwards, which keeps a shield or a wide hat inside the frame.
constexpr int kSidestep = 2;

enum class Facing { Down, Up, Left };
constexpr Facing kFacings[]{Facing::Down, Facing::Up, Facing::Left};

/// Nobody faces quite squarely, and a horse seen end on would not be known for one.
View viewOf(const Look& look, Facing facing) {
  const bool mounted = look.kit.horse.has_value();
  if (facing == Facing::Left) return {mounted ? 78.0 : 62.0};
  if (facing == Facing::Up) return {mounted ? 202.0 : 188.0};
  return {mounted ? 36.0 : 8.0};
}

/// The frame that leaves a striking figure's feet where they stood. Own and friendly units are centred on their tile,
/// while enemies and duellists hang from its top and take the shift; one shift above and below makes the two agree for
/// blows sideways, and for the others the figure is placed to suit its side.
Frame attackFrame(Side side, Facing facing) {
  Frame frame = kTileFrame;
  frame.height += 2 * kAttackShift;
  if (facing == Facing::Down) frame.feet.x += kAttackShift - kSidestep;
  if (facing == Facing::Left || side != Side::Enemy) frame.feet.y += kAttackShift;
  return frame;
}

/// The frame of a blow downwards has little room on the right, so ribbons and tails are swung to the left.
View attackView(const Look& look, Facing facing) {
  return facing == Facing::Down && !look.kit.horse ? View{-2} : viewOf(look, facing);
}

Canvas fieldSheet(Look look, View view) {
  look.kit.horse.reset();
  std::vector<Canvas> frames;
  for (const Pose& pose : fieldPoses(look.kit.weapon)) frames.push_back(drawFigure(look, pose, view, kFieldFrame));
  return stack(frames);
}

Canvas onTile(const Look& look, const Pose& pose, Facing facing) {
  return drawFigure(look, pose, viewOf(look, facing), kTileFrame);
}

}  // namespace

Canvas fieldFrontSheet(const Look& look) { return fieldSheet(look, {35}); }

Canvas fieldBackSheet(const Look& look) { return fieldSheet(look, {215}); }

Canvas attackSheet(const Look& look) {
  std::vector<Canvas> frames;
  for (const Facing facing : kFacings) {
    for (const Pose& pose : attackWith(look.kit.weapon)) {
      frames.push_back(drawFigure(look, pose, attackView(look, facing), attackFrame(look.side, facing)));
    }
  }
  return stack(frames);
}

Canvas moveSheet(const Look& look) {
  const Weapon weapon = look.kit.weapon;
  std::vector<Canvas> frames;
  for (const Facing facing : kFacings) {
    for (const int step : {0, 1}) frames.push_back(onTile(look, walking(weapon, step), facing));
  }
  for (const Facing facing : kFacings) frames.push_back(onTile(look, standing(weapon), facing));
  for (const int breath : {0, 1}) frames.push_back(onTile(look, panting(weapon, breath), Facing::Down));
  return stack(frames);
}

Canvas specialSheet(const Look& look) {
  std::vector<Canvas> frames;
  for (const Facing facing : kFacings) frames.push_back(onTile(look, blocking(look.kit), facing));
  for (const Pose& pose : {reeling(), triumphant()}) frames.push_back(onTile(look, pose, Facing::Down));
  return stack(frames);
}

}  // namespace varnel::art
