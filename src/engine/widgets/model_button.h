#pragma once

#include <string>

#include "platform/display/geometry.h"

namespace varnel {

/// What `VGlobal::getModelButton` draws.
struct ButtonModel {
  enum Kind : int {
    Raised = 0,  ///< A framed gradient with a shadow, which sinks when pressed.
    Tab = 1,     ///< A flat face with a slanted right edge.
  };

  Rect place;
  std::string label;
  int labelSize = 0;
  Rgb colour = 0xF700FF;
};

}  // namespace varnel
