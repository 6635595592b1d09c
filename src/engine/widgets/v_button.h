#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/engine_object.h"
#include "engine/display/v_sprite.h"
#include "engine/widgets/v_label.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/state_button.h"

namespace varnel {

/// A button of three pictures with a bold label in the middle.
class VButton : public EngineObject<StateButton>, public ISprite {
 public:
  /// A missing over or down picture is made from the up picture: shifted by a pixel, and brighter or darker.
  explicit VButton(const BitmapPtr& up, BitmapPtr over = nullptr, BitmapPtr down = nullptr);

  /// Whatever a caller attaches.
  std::any value;
  /// Read by the next `label`.
  std::string labelColor = "#000000";
  int labelSize = 15;
  std::vector<BitmapPtr> disposeList;

  /// The first text is centred. A later one takes its place, at the default size.
  void label(std::string_view text);
  /// Takes three ready labels, and leaves them where they stand.
  void setLabel(std::shared_ptr<VLabel> up, std::shared_ptr<VLabel> over, std::shared_ptr<VLabel> down);

  void removeAllChild() override;
  void die() override;

 private:
  enum FaceIndex { Up, Over, Down, FaceCount };
  struct Face {
    std::shared_ptr<VSprite> state;
    std::shared_ptr<VLabel> label;
  };

  void createUpState(BitmapPtr up);
  void createOverState(BitmapPtr over, BitmapPtr up);
  void createDownState(BitmapPtr down, BitmapPtr up);

  std::array<Face, FaceCount> faces_;
};

}  // namespace varnel
