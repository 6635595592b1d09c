#include "engine/display/v_image.h"

#include <algorithm>
#include <cstdint>

namespace varnel {
namespace {

constexpr std::int64_t kMaxFrames = 1 << 16;

/// `cut` makes the frame that lies at a place of the sheet, or none when the budget has no room for it. Then the cut
/// gives no frame at all, since a part of an animation is no use, and what it made goes back to the budget.
template <class Cut>
FrameTable divide(const BitmapPtr& sheet, int rows, int cols, std::optional<int> count, Cut cut) {
  if (rows <= 0 || cols <= 0 || std::int64_t{rows} * cols > kMaxFrames) return {};
  const int width = sheet ? sheet->width() / cols : 0;
  const int height = sheet ? sheet->height() / rows : 0;
  int left = count.value_or(rows * cols);

  FrameTable table(rows);
  bool refused = !sheet;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols && left > 0; ++col, --left) {
      table[row].push_back(refused ? nullptr : cut(PixelRect{col * width, row * height, width, height}));
      refused = !table[row].back();
    }
  }
  if (refused) {
    for (auto& frames : table) std::ranges::fill(frames, nullptr);
  }
  return table;
}

/// The `area` of what the source looks like under the scale of `matrix`.
BitmapPtr drawArea(const BitmapData& source, PixelRect area, Matrix matrix, bool smoothing = false) {
  matrix.x = -static_cast<double>(area.x);
  matrix.y = -static_cast<double>(area.y);
  BitmapPtr picture = BitmapData::tryTransparent(area.width, area.height);
  if (picture) picture->draw(source, matrix, smoothing);
  return picture;
}

}  // namespace

FrameTable VImage::divideByCopyPixels(const BitmapPtr& sheet, int rows, int cols, std::optional<int> count) {
  return divide(sheet, rows, cols, count, [&](PixelRect area) {
    BitmapPtr frame = BitmapData::tryTransparent(area.width, area.height);
    if (frame) frame->copyPixels(*sheet, area, 0, 0);
    return frame;
  });
}

FrameTable VImage::divideByDraw(const BitmapPtr& sheet, int rows, int cols, Matrix matrix, std::optional<int> count,
                                bool smoothing) {
  return divide(sheet, rows, cols, count, [&](PixelRect area) { return drawArea(*sheet, area, matrix, smoothing); });
}

std::vector<BitmapPtr> VImage::divideColumn(const BitmapPtr& sheet, int frames) {
  std::vector<BitmapPtr> column;
  for (const auto& row : divideByCopyPixels(sheet, frames, 1)) column.push_back(row.front());
  return column;
}

BitmapPtr VImage::getBitmapDataByDraw(const BitmapPtr& sheet, PixelRect area, bool smoothing) {
  return sheet ? drawArea(*sheet, area, {}, smoothing) : nullptr;
}

BitmapPtr VImage::horizontal(const BitmapPtr& picture) {
  if (!picture) return nullptr;
  return drawArea(*picture, {-picture->width(), 0, picture->width(), picture->height()}, {.scaleX = -1});
}

BitmapPtr VImage::vertical(const BitmapPtr& picture) {
  if (!picture) return nullptr;
  return drawArea(*picture, {0, -picture->height(), picture->width(), picture->height()}, {.scaleY = -1});
}

bool hasMissingFrames(const FrameTable& table) {
  return std::ranges::any_of(table, [](const auto& row) { return std::ranges::find(row, nullptr) != row.end(); });
}

void releasePictures(std::vector<BitmapPtr>& pictures) {
  for (const BitmapPtr& picture : pictures) {
    if (picture) picture->dispose();
  }
  pictures.clear();
}

}  // namespace varnel
