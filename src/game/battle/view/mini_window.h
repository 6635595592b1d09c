#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/display/v_sprite.h"
#include "engine/widgets/v_text_field.h"
#include "game/battle/units/v_halvek_character_s.h"

namespace varnel {

/// The minimap with the combat log under it, in a top corner of the view.
class MiniWindow : public VSprite {
 public:
  explicit MiniWindow(VHalvekObject& game) : game_(game) {}

  /// Builds the window anew for this map picture, with an empty log.
  void setMap(const BitmapData& map);
  void setDetails(const std::string& line);

  /// Wipes the markers of the last tick, and gets out of the pointer's way.
  void beginTick(Point pointer);
  void mark(const VHalvekCharacterS& unit);
  void endTick();

 private:
  VHalvekObject& game_;
  double miniScale_ = 0;
  BitmapPtr minimapBitmapData_;
  /// The scaled map inside its frame, with the markers.
  BitmapPtr miniMap_;
  std::deque<std::string> lines_;
  std::shared_ptr<VTextField> log_;
};

}  // namespace varnel
