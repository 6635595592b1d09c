#pragma once

#include <optional>
#include <vector>

#include "platform/display/bitmap_data.h"

namespace varnel {

/// Rows of frames, one row to a pose or direction. Rows may differ in length.
using FrameTable = std::vector<std::vector<BitmapPtr>>;

/// New transparent bitmaps made from a bitmap. A missing source gives missing results, in a table of the usual shape,
/// and so does a result that the `DecodedBudget` has no room for, or one of a size that is not sane.
struct VImage {
  /// Exactly `rows` rows, with at most `count` frames in all. A grid that is not positive, or absurdly fine, gives an
  /// empty table.
  static FrameTable divideByCopyPixels(const BitmapPtr& sheet, int rows, int cols, std::optional<int> count = {});
  static FrameTable divideByDraw(const BitmapPtr& sheet, int rows, int cols, Matrix matrix = {},
                                 std::optional<int> count = {}, bool smoothing = false);
  /// The frames of a sheet that has them stacked from top to bottom.
  static std::vector<BitmapPtr> divideColumn(const BitmapPtr& sheet, int frames);

  static BitmapPtr getBitmapDataByDraw(const BitmapPtr& sheet, PixelRect area, bool smoothing = false);
  /// Mirrored left to right.
  static BitmapPtr horizontal(const BitmapPtr& picture);
  /// Flipped top to bottom.
  static BitmapPtr vertical(const BitmapPtr& picture);
};

/// Whether a frame is missing: its sheet was, or the budget had no room for the frames.
bool hasMissingFrames(const FrameTable& table);

/// Frees the pixels of each picture for every holder, and empties the list.
void releasePictures(std::vector<BitmapPtr>& pictures);

}  // namespace varnel
