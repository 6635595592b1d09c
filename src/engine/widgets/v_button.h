#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/engine_object.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/state_button.h"

namespace varnel {

/// A button of three pictures with a bold label in the middle.
class VButton : public EngineObject<StateButton>, public ISprite {
 public:
  /// A missing over or down picture is made from the up picture: shifted by a pixel, and brighter or darker.
  explicit VButton(BitmapPtr up, BitmapPtr over = nullptr, BitmapPtr down = nullptr);

  /// Whatever a caller attaches.
  std::any value;
  /// Read by the next `label`.
  std::string labelColor = "#000000";
  int labelSize = 15;
  std::vector<BitmapPtr> disposeList;

  /// The first text is centred. A later one takes its place, at the default size.
  void label(std::string_view text);

  void removeAllChild() override;
  void die() override;
};

}  // namespace varnel
