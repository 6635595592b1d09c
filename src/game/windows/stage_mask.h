#pragma once

#include <memory>

#include "engine/display/v_display.h"
#include "script/v_script.h"

namespace varnel {

/// Adds the invisible layer "mask", which keeps the pointer from everything under it.
inline std::shared_ptr<VSprite> addStageMask(VScript& script, Container& parent) {
  auto mask = parent.add<VSprite>();
  VDisplay::drawRect(mask->graphics, kStage, Ink::filled(0x000000, 0));
  script.scriptArray.layerList.enter("mask", mask);
  return mask;
}

}  // namespace varnel
