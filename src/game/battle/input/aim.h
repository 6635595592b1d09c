#pragma once

#include <optional>

#include "engine/search/v_star_query.h"
#include "game/state/tables.h"

namespace varnel {

/// What the current unit is choosing a place or a target for. The first of these that is set decides what a tap means.
struct Aim {
  struct Attack {
    Offsets attackRange;
    Offsets attackTargetRange;
  };
  struct Props {
    int index = 0;
    PropsEntry entry;
  };

  /// The movement range.
  std::optional<VStarQuery::Route> roadList;
  std::optional<Attack> attack;
  /// These two stay set while they are used.
  std::optional<Props> props;
  std::optional<StrategyEntry> strategy;
};

}  // namespace varnel
