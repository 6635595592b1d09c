#pragma once

#include <cstddef>
#include <memory>

#include "engine/widgets/v_label.h"
#include "game/battle/units/v_halvek_character_s.h"

namespace varnel {

/// A full screen about the current unit. It is no window: it never becomes the current one, and resumes nothing.
class VHalvekCharacterProfile : public VSprite {
 public:
  explicit VHalvekCharacterProfile(VHalvekObject& game) : game_(game) {}

  /// There must be a current unit. With the list of the party, the player can turn to the other officers.
  void show(bool withMemberList);

  /// Makes a new unit of the officer at that position of the party the current one. Returns false if there is none.
  static bool makeCurrent(VHalvekObject& game, std::size_t position);

 private:
  void viewMember();
  void addFace();
  void addSkill();
  void addTab();
  void changeValue(std::size_t tab);

  VHalvekObject& game_;
  UnitPtr unit_;
  std::shared_ptr<VSprite> backLayer_;
  std::shared_ptr<VLabel> showLabel_;
  std::shared_ptr<VSprite> tabLayer_;
};

}  // namespace varnel
