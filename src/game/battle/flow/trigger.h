#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "game/battle/units/v_halvek_character_s.h"

namespace varnel {

/// A story event of the battle script: when it happens and its condition holds, its hook function runs.
struct Trigger {
  struct AtCoordinate {
    UnitPtr character;
    VCoordinate at;
    /// It has no condition, so it would fire again at the end of its own hook. This is the action after which it fired.
    std::optional<long long> firedAfter;
  };
  struct AtBelongCoordinate {
    int belong = 0;
    VCoordinate at;
  };
  struct AtBelongCoordinates {
    int belong = 0;
    VCoordinate from;
    VCoordinate to;
  };
  struct Adjacent {
    UnitPtr chara1;
    UnitPtr chara2;
  };
  /// What is unset matches any side or round.
  struct AtRound {
    std::optional<int> belong;
    std::optional<int> roundCount;
  };
  /// The bounds go to the hook as they were written.
  struct CheckHp {
    UnitPtr character;
    std::string minhp;
    std::string maxhp;
  };
  using Kind = std::variant<AtCoordinate, AtBelongCoordinate, AtBelongCoordinates, Adjacent, AtRound, CheckHp>;

  /// The trigger of a statement of the loop section. None for another statement, or when a unit that it names is
  /// missing.
  static std::optional<Trigger> read(const VHalvekSMap& battle, const Statement& statement);

  Kind kind;
  /// Substituted and tested anew at every check.
  std::optional<std::string> condition;
  /// The statement that registered it.
  Statement source;
  /// The statement leaves its condition off, which the line about its count has said: it never holds.
  bool conditionLeftOff = false;
  bool reportedMissingHook = false;
};

}  // namespace varnel
