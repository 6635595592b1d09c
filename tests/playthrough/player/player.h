#pragma once

#include <set>
#include <string>
#include <string_view>

#include "playthrough/player/console.h"
#include "playthrough/player/tactics.h"

namespace varnel::playthrough {

struct Errands;

/// Plays the bundled game by pointer alone. Every operation returns when the game waits for the player again, and
/// throws if it never does.
class Player {
 public:
  /// Starts the program. The seed also decides the story's choices.
  Player(const Launch& launch, std::uint64_t seed, Style style = Style::Sensible);

  Console console;
  /// The commands of the orders given so far.
  std::set<std::string> commandsGiven;

  /// The name of the scene's or battle's script, such as "title" or "ford".
  std::string place();
  /// 0 outside a battle.
  int round();

  /// Plays on until that place and round, or until the ending or a defeat.
  void playUntil(std::string_view goal, int goalRound = 0);
  /// Both take slots from 1.
  void save(int slot);
  void load(int slot);
  void returnToTitle();

  /// Taps through speech, messages, choices and briefings.
  void readOn();

 private:
  bool hasControl();
  void dismissWhatShows();

  void takeTurn();
  void runErrands(const Errands& errands);
  void talkTo(VCoordinate node, std::string_view expected);
  void buy(std::string_view goods);
  void equip(const Errands& errands);
  void chooseSortie();
  void openSlots();

  const Style style_;
  const bool takesFirstOptions_;
};

}  // namespace varnel::playthrough
