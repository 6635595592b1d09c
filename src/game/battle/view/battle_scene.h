#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/state/tables.h"

namespace varnel {

class VHalvekMeff;
class VHalvekMeffShow;
class VHalvekSkill;

/// A number that rises over a unit. It stays where it began when the view scrolls.
struct FloatingNumber {
  std::string text;
  Point at;
  int age = 0;
};

/// An animated object that a script has placed on a tile.
struct StageObject {
  StageEntry entry;
  VCoordinate tile;
  /// It plays once and then resumes the script, instead of looping.
  bool once = false;
  int frame = 0;
};

/// What plays on the battle map besides the units. The renderer steps and draws it.
struct BattleScene {
  std::shared_ptr<VHalvekMeff> meff;
  std::shared_ptr<VHalvekSkill> skill;
  std::vector<std::shared_ptr<VHalvekMeffShow>> meffShowList;
  std::vector<std::shared_ptr<StageObject>> stageList;
  std::vector<FloatingNumber> numList;
};

}  // namespace varnel
