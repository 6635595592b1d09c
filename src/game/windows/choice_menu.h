#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/v_shape.h"
#include "game/state/v_halvek_object.h"

namespace varnel {

/// Options in the middle of the stage. A tap on one puts its position into the variables "select" and "param_select",
/// and resumes the script. There is no other way out.
class ChoiceMenu : public VSprite {
 public:
  static void show(VHalvekObject& game, const std::vector<std::string>& options);

  ChoiceMenu(VHalvekObject& game, const std::vector<std::string>& options, const std::shared_ptr<VSprite>& stageMask);

 private:
  std::optional<int> rowUnderPointer() const;
  void onMove();
  void onUp();

  VScript& script_;
  std::weak_ptr<VSprite> stageMask_;
  std::shared_ptr<VShape> highlight_;
  Size size_;
};

}  // namespace varnel
