#pragma once

#include <string_view>

#include "game/state/v_halvek_object.h"

namespace varnel {

/// Opens the real windows for the two maps. Whatever needs a battle or an officer opens nothing without one.
class GameScreens : public Screens {
 public:
  /// The state need not have been constructed yet.
  explicit GameScreens(VHalvekObject& game) : game_(game) {}

  void showAbout() override;
  void showExplanation() override;
  void showLuggage() override;
  void showEquipment() override;
  void showArchive() override;
  void showPartyProfile() override;

  void showUnitProfile() override;
  void showCondition() override;
  void showTerrain(Point tap) override;
  void showRefusal(std::string_view text) override;
  void drawDuel() override;

 private:
  VHalvekObject& game_;
};

}  // namespace varnel
