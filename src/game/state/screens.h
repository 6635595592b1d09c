#pragma once

#include <string_view>

#include "platform/display/geometry.h"

namespace varnel {

/// The windows that the two maps open. Each is added to the script layer.
class Screens {
 public:
  virtual ~Screens() = default;

  virtual void showAbout() = 0;
  virtual void showExplanation() = 0;
  virtual void showLuggage() = 0;
  virtual void showEquipment() = 0;
  /// The save slots, for loading and saving.
  virtual void showArchive() = 0;
  /// The profile of the party's first member, with the list of the others.
  virtual void showPartyProfile() = 0;

  /// The profile of the current unit.
  virtual void showUnitProfile() = 0;
  /// The running battle's conditions, from which the round can be ended.
  virtual void showCondition() = 0;
  /// The terrain under a point of the battle view.
  virtual void showTerrain(Point tap) = 0;
  /// A message that closes after 30 ticks and then resumes the script.
  virtual void showRefusal(std::string_view text) = 0;
  /// Draws and steps the duel, if one is open. Called once a game tick.
  virtual void drawDuel() = 0;
};

}  // namespace varnel
