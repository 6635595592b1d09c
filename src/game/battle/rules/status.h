#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/state/tables.h"

namespace varnel {

/// Gives the next random number, uniform in [0, 1).
using Draw = std::function<double()>;

enum StatusKind : int {
  STATUS_CHAOS,
  STATUS_FIXED,
  STATUS_POISON,
  STATUS_STATEGY,
  STATUS_ATTACK,
  STATUS_SPIRIT,
  STATUS_DEFENSE,
  STATUS_BREAKOUT,
  STATUS_MORALE,
  STATUS_MOVE,
  STATUS_NOATK,
  kStatusCount
};

/// The statuses that show a sign, and that waking cures. The others carry an amount.
inline constexpr std::array kAfflictions{STATUS_CHAOS, STATUS_FIXED, STATUS_POISON, STATUS_STATEGY, STATUS_NOATK};

struct Status {
  bool active = false;
  /// The upkeeps that it has survived, up to 4.
  int counter = 0;
  int amount = 0;
  /// The name of an affliction's sign among the effect pictures.
  std::string sign;

  void set(int newAmount = 0);
  void clear();
};

using StatusArray = std::array<Status, kStatusCount>;

StatusArray healthyStatuses();
bool isAffliction(int kind);
bool isAfflicted(const StatusArray& statuses);
/// The battle stat that a status changes, if any.
std::optional<Stat> statChangedBy(int kind);

/// A fifth of a stat: what skills, script commands and rallying strategies add or take.
int fifthOf(int stat);

/// Gives each active status its chance to end, which grows with every upkeep that it survives.
void expireStatuses(StatusArray& statuses, const Draw& draw);

}  // namespace varnel
