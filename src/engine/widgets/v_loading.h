#pragma once

#include "engine/display/v_sprite.h"

namespace varnel {

/// A progress bar. It shows nothing until its first percentage.
class VLoading : public VSprite {
 public:
  explicit VLoading(int boxWidth = 200, int boxHeight = 8);

  Rgb bgColor = 0x111111;
  Rgb borderColor = 0x000000;
  Rgb showerColor = 0x666666;

  void setPer(int percent);

  /// The size of the box, whatever has been drawn.
  double width() const override;
  double height() const override;

 private:
  const double boxWidth_;
  const double boxHeight_;
  const std::shared_ptr<VSprite> shower_ = std::make_shared<VSprite>();
};

}  // namespace varnel
