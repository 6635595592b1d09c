#pragma once

#include "platform/display/display_object.h"

namespace varnel {

/// The frontmost container, text field or button of the tree that takes the pointer at a point of the stage, or null.
DisplayObject* pointerTarget(DisplayObject& root, Point point);

}  // namespace varnel
