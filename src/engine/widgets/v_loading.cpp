/*
 * Draws a progress bar as a bordered box with a strip inside, cleared and redrawn at each
 * percentage, so a changed colour shows from the next call on.
 */
#include "engine/widgets/v_loading.h"

#include <algorithm>
#include <cmath>

namespace varnel {
namespace {

constexpr double kPadding = 2;

void fillRect(Graphics& surface, const Rect& rect, Rgb colour) {
  surface.beginFill(colour);
  surface.drawRect(rect);
  surface.endFill();
}

}  // namespace

VLoading::VLoading(int boxWidth, int boxHeight) : boxWidth_(boxWidth), boxHeight_(boxHeight) {
  shower_->moveTo({kPadding, kPadding});
}

void VLoading::setPer(int percent) {
  addChild(shower_);
  // A box 200 wide has 196 for the strip: 50 percent fills 98, and 33 percent gives 64.68, cut to
  // 64. A negative percentage counts as 0.
  const double filled = std::trunc((boxWidth_ - 2 * kPadding) * std::max(percent, 0) / 100);
  Graphics& surface = shower_->graphics;
  surface.clear();
  surface.lineStyle(1, borderColor);
  fillRect(surface, {0, 0, boxWidth_, boxHeight_}, bgColor);
  fillRect(surface, {kPadding, kPadding, filled, boxHeight_ - 2 * kPadding}, showerColor);
}

double VLoading::width() const { return boxWidth_; }

double VLoading::height() const { return boxHeight_; }

}  // namespace varnel
