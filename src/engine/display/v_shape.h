/*
 * A shape that `die` empties but does not detach.
 */
#pragma once

#include "engine/display/engine_object.h"
#include "platform/display/shape.h"

namespace varnel {

class VShape : public EngineObject<Shape> {
 public:
  void die() override;
};

}  // namespace varnel
