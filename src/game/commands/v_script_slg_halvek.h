#pragma once

#include "game/state/v_halvek_object.h"

namespace varnel {

/// Hands each statement of the game's own families to its handler.
class VScriptSLGHalvek : public GameRouter {
 public:
  explicit VScriptSLGHalvek(VHalvekObject& game) : game_(game) {}

  Flow analysis(const Statement& statement) override;

 private:
  VHalvekObject& game_;
};

}  // namespace varnel
