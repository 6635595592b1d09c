/*
 * Ends a shape by dropping its listeners and clearing its drawing.
 */
#include "engine/display/v_shape.h"

namespace varnel {

void VShape::die() {
  removeAllEventListener();
  graphics.clear();
}

}  // namespace varnel
