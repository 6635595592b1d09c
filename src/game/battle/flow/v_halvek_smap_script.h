#pragma once

#include "game/battle/flow/v_halvek_smap.h"
#include "game/state/map_block.h"

namespace varnel {

enum class TriggerFilter { All, CheckHpOnly };

/// Reads a battle's block from the front of the line list: its map and units, its functions and its triggers.
class VHalvekSMapScript : public MapBlock {
 public:
  VHalvekSMapScript(VHalvekSMap& battle, Statement opening);

  /// Starts the hook of the first trigger that holds, and returns whether it did. The hook may have run to its end, and
  /// moved the battle on or ended it, so the caller does nothing more in that case. Story mode keeps triggers quiet.
  static bool loopListCheck(VHalvekSMap& battle, TriggerFilter filter = TriggerFilter::All);

 private:
  Flow initialization(const Statement& statement) override;
  std::optional<FunctionRecord> setFunction(const Statement& header) override;
  void loop(const Statement& statement) override;
  void end() override;

  Flow addMap(const Statement& statement);
  /// Reports a map whose grid is not its picture's tiles, which puts walls and waters elsewhere than they are drawn.
  void checkGrid(const Statement& statement, const MapFile& file) const;
  void addOurCharacter(const Statement& statement);
  void addOtherCharacter(const Statement& statement, Belong side);
  void place(MemberPtr officer, Belong side, Command command, const Statement& statement, std::size_t firstArgument);

  VHalvekSMap& battle_;
  /// The levels of the own units so far, by which those of the others are set.
  long long levelSum_ = 0;
};

}  // namespace varnel
