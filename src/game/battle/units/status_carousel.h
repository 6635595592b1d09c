#pragma once

#include <string_view>

#include "game/battle/rules/status.h"

namespace varnel {

/// Takes a unit's active statuses in turn, four animation steps each, and swings their sign from side to side.
class StatusCarousel {
 public:
  void step(const StatusArray& statuses);

  /// The name of the sign to show now, or an empty text.
  std::string_view sign(const StatusArray& statuses) const;
  /// How far to the right the sign stands.
  int offset() const;

 private:
  int quarter_ = 0;
  bool onTheRight_ = false;
};

}  // namespace varnel
