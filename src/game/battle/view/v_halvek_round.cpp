/*
 * Stacks two lines of text into a banner and unfolds it vertically, from a tenth of its height to
 * the whole, over 18 calls of grow.
 */
#include "game/battle/view/v_halvek_round.h"

#include <fmt/format.h>

namespace varnel {
namespace {

constexpr Point kPlace{84, 220};
constexpr Rgb kPaint = 0x990000;
constexpr int kPaintSize = 50;
constexpr int kSideSize = 150;
constexpr int kRoundSize = 100;
constexpr double kLineGap = 10;

constexpr double kFirstScale = 0.1;
constexpr int kGrowingTicks = 18;

std::string_view sideLine(Belong side) {
  if (side == BELONG_ENEMY) return "敌军回合";
  return side == BELONG_FRIEND ? "友军回合" : "我军回合";
}

}  // namespace

VHalvekRound::VHalvekRound(Belong side, int round) {
  const BitmapPtr paint = BitmapData::solid(kPaintSize, kPaintSize, kPaint);
  const auto lower = VGlobal::getColorText(paint, sideLine(side), kSideSize);
  const auto upper = VGlobal::getColorText(paint, fmt::format("第{}回合", round), kRoundSize);
  // The lower line is centred on the sprite's origin, which scaling leaves in place, so the banner
  // unfolds around that line's middle. With heights of 160 and 110 the lines start at -80 and -80
  // - 110 - 10 = -200.
  lower->y = -lower->height() / 2;
  upper->y = lower->y - upper->height() - kLineGap;
  addChild(upper);
  addChild(lower);

  moveTo(kPlace);
  scaleY = kFirstScale;
}

bool VHalvekRound::grow() {
  if (growth_ == kGrowingTicks) return false;
  // The count goes up before it is used: the ninth call gives 0.1 + 0.9 * 9 / 18 = 0.55, and the
  // eighteenth exactly 1.
  scaleY = kFirstScale + (1 - kFirstScale) * ++growth_ / kGrowingTicks;
  return true;
}

}  // namespace varnel
