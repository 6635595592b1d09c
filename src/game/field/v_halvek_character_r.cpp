#include "game/field/v_halvek_character_r.h"

#include <array>
#include <utility>

#include "engine/core/v_event.h"

namespace varnel {
namespace {

constexpr int kSheetFrames = 20;
/// From the picture's corner to the point under the feet.
constexpr VCoordinate kFeet{24, 54};
constexpr int kStride = 4;

}  // namespace

// One sheet shows the walker from the front and one from the back; their mirrors give the other two directions.
FrameTable VHalvekCharacterR::cutFrames(const Pictures& pictures, int sheet) {
  const auto front = VImage::divideColumn(Pictures::sheetOrNull(pictures.charaR0List, sheet), kSheetFrames);
  const auto back = VImage::divideColumn(Pictures::sheetOrNull(pictures.charaR1List, sheet), kSheetFrames);

  constexpr int kSecondStep = 2;
  FrameTable rows;
  for (int frame = 0; frame < kSheetFrames; ++frame) {
    const std::array views{front[frame], VImage::horizontal(back[frame]), back[frame],
                           VImage::horizontal(front[frame])};
    if (frame != kSecondStep) rows.resize(rows.size() + views.size());
    for (std::size_t view = 0; view < views.size(); ++view)
      rows[rows.size() - views.size() + view].push_back(views[view]);
  }
  return rows;
}

VHalvekCharacterR::VHalvekCharacterR(FrameTable frames, int officer, int firstPose, bool wanders)
    : index(officer), ismoving(wanders), animation_(std::move(frames)) {
  animation_.setRowIndex(firstPose);
  stepAnimation(VAnimation::POSITIVE);
}

VCoordinate VHalvekCharacterR::xy() const { return VBitmap::xy() + kFeet; }

void VHalvekCharacterR::setXy(VCoordinate place) { VBitmap::setXy(place - kFeet); }

void VHalvekCharacterR::setAction(int pose) {
  animation_.setRowIndex(pose);
  // What is no pose selects the first row but would keep the frame of the pose before, which that row may not have:
  // it shows the first frame instead.
  if (action() != pose) animation_.currentframe = -1;
  stepAnimation(VAnimation::POSITIVE);
  mode_ = VAnimation::CIRCULATION;
}

void VHalvekCharacterR::stepAnimation(VAnimation::Mode mode) {
  animation_.run(mode);
  bitmapData = animation_.dataBMP;
}

void VHalvekCharacterR::onFrame() {
  stepAnimation(mode_);
  move();
}

void VHalvekCharacterR::move() {
  if (!path) return;
  const VCoordinate here = xy();
  if (here == tagerCoordinate) {
    if (path->empty()) return arrive();
    tagerCoordinate = path->front() * kNodeSpacing;
    path->pop_front();
  }

  // A target straight to the left or straight above counts as neither, and the step goes right and down; it would
  // never arrive, but the field map starts every path at the node ahead, so that each step is diagonal.
  const bool left = tagerCoordinate.x < here.x && tagerCoordinate.y != here.y;
  const bool up = tagerCoordinate.y < here.y && tagerCoordinate.x != here.x;
  mode_ = VAnimation::POSITIVE;
  setXy(here + VCoordinate{left ? -kStride : kStride, up ? -kStride : kStride});
  animation_.setRowIndex(left ? (up ? MOVE_LEFT : MOVE_DOWN) : (up ? MOVE_UP : MOVE_RIGHT));
}

void VHalvekCharacterR::arrive() {
  if (action() >= MOVE_DOWN && action() <= MOVE_RIGHT) animation_.setRowIndex(action() - MOVE_DOWN);
  animation_.run(mode_);
  mode_ = VAnimation::CIRCULATION;
  path.reset();
  dispatchEvent(VEvent(VEvent::CHARACTER_MOVE_COMPLETE));
}

}  // namespace varnel
