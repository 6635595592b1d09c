#pragma once

#include "engine/core/disposal.h"
#include "engine/core/v_coordinate.h"
#include "platform/display/container.h"

namespace varnel {

/// What every display object of the engine adds to the platform's.
template <class Base>
class EngineObject : public Disposable<Base> {
 public:
  using Disposable<Base>::Disposable;

  void removeFromParent() override {
    if (Container* holder = this->parent()) holder->removeChild(*this);
  }

  /// The position, cut to whole pixels.
  virtual VCoordinate xy() const { return VCoordinate::of(this->position()); }
  virtual void setXy(VCoordinate place) { this->moveTo(place.point()); }
};

}  // namespace varnel
