#pragma once

#include <memory>
#include <optional>

#include "engine/display/v_sprite.h"
#include "engine/widgets/scroll_axis.h"
#include "platform/display/stage.h"

namespace varnel {

/// Shows its content through a window, with a bar beside it for as long as the content is the larger.
class VScrollbar : public VSprite {
 public:
  VScrollbar(Stage& stage, std::shared_ptr<DisplayObject> content, Size window, int barWidth = 20,
             bool horizontalAllowed = true);

  /// Shows or hides a frame around the window.
  void setLine(bool shown);

  /// The content's y: 0 at the top, negative when scrolled.
  int scrollY() const;
  void setScrollY(int y);
  void scrollToTop();
  void scrollToBottom();
  void scrollToLeft();
  void scrollToRight();

  /// A drag that is under way ends too.
  void die() override;

 private:
  /// What follows the pointer all over the stage while an arrow box or a thumb is held.
  struct Hold {
    Listener moved;
    Listener released;
  };

  void step();
  void press();
  void drag();
  void release();

  Stage& stage_;
  const std::shared_ptr<DisplayObject> content_;
  const Rect window_;
  const bool horizontalAllowed_;
  ScrollPace pace_;
  ScrollAxis vertical_;
  ScrollAxis horizontal_;
  std::shared_ptr<VSprite> frame_;
  std::optional<Hold> hold_;
};

}  // namespace varnel
