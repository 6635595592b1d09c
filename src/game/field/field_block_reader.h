#pragma once

#include "game/field/v_halvek_rmap.h"
#include "game/state/map_block.h"

namespace varnel {

/// Reads a field scene's block: its map and walkers, its functions and its position triggers.
class FieldBlockReader : public MapBlock {
 public:
  FieldBlockReader(VHalvekRMap& map, const Statement& opening)
      : MapBlock(map.game, opening, "HalvekRMap.end()"), map_(map) {}

 private:
  Flow initialization(const Statement& written) override;
  std::optional<FunctionRecord> setFunction(const Statement& header) override;
  void loop(const Statement& statement) override;
  void end() override {
    reportOpeningFault();
    map_.start();
  }
  Flow addMap(const Statement& statement);

  VHalvekRMap& map_;
};

}  // namespace varnel
