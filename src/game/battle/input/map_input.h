#pragma once

#include <optional>

#include "platform/display/event.h"

namespace varnel {

class VHalvekSMap;

/// The pointer on the battle view: held at an edge it scrolls the map, and released it is a tap.
class MapInput {
 public:
  explicit MapInput(VHalvekSMap& battle) : battle_(battle) {}

  void start();
  void stop();
  /// One tick of the view's movement.
  void moveView();

 private:
  void onDown();
  void onUp(const Event& event);
  bool takesTaps() const;

  VHalvekSMap& battle_;
  bool mouseIsDown_ = false;
  /// The view has scrolled since the last press.
  bool mapIsMove_ = false;
  /// Listens on the stage, since a release may fall outside the battle or on a window that has opened meanwhile.
  std::optional<Listener> endHold_;
};

}  // namespace varnel
