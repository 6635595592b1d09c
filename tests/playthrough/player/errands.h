#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/v_coordinate.h"

namespace varnel::playthrough {

/// What a sensible player does in one field scene of the bundled game.
struct Errands {
  struct Fitting {
    std::string_view officer;
    std::string_view piece;
  };

  /// The nodes of the pedlar, of whoever sends the party off, and of something to be found.
  VCoordinate pedlar;
  VCoordinate leader;
  std::optional<VCoordinate> find;
  bool hasSortie = false;
  std::vector<std::string_view> shopping;
  std::vector<Fitting> fittings;
};

/// Throws for a place that is no such scene.
const Errands& errandsIn(std::string_view place);

}  // namespace varnel::playthrough
