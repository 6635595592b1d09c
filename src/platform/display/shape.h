#pragma once

#include "platform/display/display_object.h"
#include "platform/display/graphics.h"

namespace varnel {

/// A vector drawing without children.
class Shape : public DisplayObject {
 public:
  Graphics graphics;

  Rect bounds() const override;
};

}  // namespace varnel
