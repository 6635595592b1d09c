/*
 * Plays the game by looking at the screen and tapping. playUntil() loops: it sees where the game
 * stands, does one turn or one scene's errands, then calls readOn(), which taps through whatever
 * shows until control is back. The steps in between rest on Console::waitFor(), so a step that
 * never takes effect throws instead of hanging.
 */
#include "playthrough/player/player.h"

#include <array>
#include <utility>
#include <vector>

#include "playthrough/player/battle_taps.h"
#include "playthrough/player/errands.h"

namespace varnel::playthrough {
namespace {

// Turns a node into stage pixels: node {6, 10} lies at (144, 240).
constexpr int kNodeSize = 24;
/// From a walker's feet to its chest.
constexpr Point kChest{0, -20};

/// No window has a button here.
constexpr Point kAnywhere{10, 470};
constexpr Point kCloseButton{755, 25};
constexpr Point kEquipmentButton{778, 150};
constexpr Point kFieldSlotsButton{778, 240};
constexpr Point kBattleSlotsButton{778, 195};
constexpr Point kReadButton{670, 100};
constexpr Point kSaveButton{720, 100};
constexpr double kSlotStep = 80;
constexpr double kBuyButtonX = 320;

constexpr Rect kStockView{30, 30, 360, 420};
constexpr Rect kRosterView{50, 50, 700, 250};

/// The story's choices, each with the two answers that a player may give.
constexpr std::array<std::array<std::string_view, 2>, 4> kAnswers{{
    {"一百五十两银子", "四包草药"},
    {"连夜冒雪，攻其不备", "饱餐一顿，天亮再打"},
    {"这就去守桥", "这就去守桥"},
    {"直接出发", "直接出发"},
}};

// Slots count from 1, so slot 1 is the button itself and slot 3 of the save button lies at y = 100
// + 160 = 260.
Point inSlot(Point button, int slot) { return button + Point{0, kSlotStep * (slot - 1)}; }

/// Turns the wheel over a list, and waits for the list to glide to rest.
void scroll(Console& console, const Rect& view, int notches) {
  console.host().wheel(middleOf(view), notches);
  std::vector<double> before;
  console.waitFor("the list to rest", [&] {
    std::vector<double> heights;
    for (const ShownText& shown : console.host().stage().shownTexts()) heights.push_back(shown.place.y);
    // At rest means that two checks, a tick apart, find every text at the same height.
    return std::exchange(before, heights) == heights;
  });
}

/// Goes down a list from its top until the text is in view, and returns the text's middle.
Point scrollToText(Console& console, const Rect& view, std::string_view text) {
  constexpr int kNotchesToTop = 50;
  constexpr int kNotchesDown = -8;
  // The search only goes down, so it must start from the top wherever the list was left.
  scroll(console, view, kNotchesToTop);
  console.waitFor(text, [&] {
    const std::optional<Rect> box = console.findText(text);
    // A row cut off by the lower edge does not count yet, since its middle might lie outside the
    // list.
    if (box && box->bottom() <= view.bottom()) return true;
    scroll(console, view, kNotchesDown);
    return false;
  });
  return middleOf(*console.findText(text));
}

}  // namespace

Player::Player(const Launch& launch, std::uint64_t seed, Style style)
    : console(launch, seed), style_(style), takesFirstOptions_(seed % 2 == 0) {
  // Reads on to the first point where the player has control, so a new Player can be given orders
  // at once.
  readOn();
}

// The battle's own name counts while a battle exists, the scene's otherwise.
std::string Player::place() { return console.variable(console.state().sMap.expired() ? "scene" : "save_file"); }

int Player::round() {
  const auto battle = console.state().sMap.lock();
  return battle ? battle->roundCount : 0;
}

bool Player::hasControl() {
  if (console.showsSpeech() || console.showsWindow()) return false;
  // The title and the screen that offers the way back to it wait for a tap without any map, so
  // they are settled before the maps are asked.
  if (console.shows("开始游戏") || console.shows("回到标题")) return true;
  return !console.state().storyCtrl && (!console.state().rMap.expired() || awaitsOrders(console));
}

void Player::dismissWhatShows() {
  if (console.shows("开始战斗")) console.tapText("开始战斗");
  // Taps the host directly, without a tick; the wait that calls this lets the time pass.
  if (console.showsSpeech() || console.showsWindow()) console.host().tap(kAnywhere);
  for (const auto& answers : kAnswers) {
    if (console.shows(answers[0])) console.tapText(answers[takesFirstOptions_ ? 0 : 1]);
  }
}

void Player::readOn() {
  console.waitFor("the player's turn", [this] {
    dismissWhatShows();
    return hasControl();
  });
}

void Player::playUntil(std::string_view goal, int goalRound) {
  // The ending and a defeat stop the loop whatever the goal. With goalRound 0, arriving at the
  // goal is enough.
  while (place() != "ending" && place() != "defeat" && (place() != goal || round() < goalRound)) {
    if (place() == "title") {
      console.tapText("开始游戏");
    } else if (round() > 0) {
      takeTurn();
    } else {
      // A place without errands throws here, so an unexpected scene ends the run.
      runErrands(errandsIn(place()));
    }
    readOn();
  }
}

void Player::takeTurn() {
  // Holding the battle keeps it alive through the wait below, which still asks it whether it has
  // ended.
  const auto battle = console.state().sMap.lock();
  const std::optional<Order> order = nextOrder(*battle, style_);
  if (!order) return endRound(console);

  // Read before the order is given, or a quick action could be counted already and the wait would
  // never end.
  const long long actionsBefore = battle->actionCount;
  commandsGiven.insert(order->command);
  give(console, *order);
  console.waitFor(order->command + order->choice, [&] {
    dismissWhatShows();
    // The last blow may end the battle, so either sign will do. Speech during the action is tapped
    // away meanwhile.
    return battle->hasEnded() || battle->actionCount > actionsBefore;
  });
}

void Player::runErrands(const Errands& errands) {
  // A careless player skips shopping, fitting and finding, and goes straight to the leader.
  if (style_ == Style::Sensible) {
    talkTo(errands.pedlar, "購入");
    for (const std::string_view goods : errands.shopping) buy(goods);
    console.tap(kCloseButton);
    equip(errands);
    if (errands.find) {
      console.tap((*errands.find * kNodeSize).point());
      console.waitFor("a find", [this] { return console.showsWindow(); });
      readOn();
    }
  }
  // Without a sortie this stops when "开始战斗" shows and leaves it untapped; the readOn() in
  // playUntil() taps it.
  talkTo(errands.leader, errands.hasSortie ? "出战" : "开始战斗");
  if (errands.hasSortie) chooseSortie();
}

void Player::talkTo(VCoordinate node, std::string_view expected) {
  // A wanderer may be standing in front, and answer instead.
  console.waitFor(expected, [&] {
    // Must come first: dismissWhatShows() would tap "开始战斗" away before it was noticed.
    if (console.shows(expected)) return true;
    if (hasControl()) {
      // Tried again whenever control is back, so a wanderer's answer only costs another tap.
      console.tap((node * kNodeSize).point() + kChest);
    } else {
      dismissWhatShows();
    }
    return false;
  });
}

void Player::buy(std::string_view goods) {
  const int before = console.state().money;
  // The buy button shares its row's height, so only y comes from the text.
  console.tap({kBuyButtonX, scrollToText(console, kStockView, goods).y});
  // Only a drop in money proves the purchase; one that is refused makes the wait throw.
  console.waitFor("the purchase", [&] { return console.state().money < before; });
  console.tap(kAnywhere);
}

void Player::equip(const Errands& errands) {
  console.tap(kEquipmentButton);
  for (const auto& [officer, piece] : errands.fittings) {
    console.tapText(officer);
    console.tapText(piece);
  }
  console.tap(kCloseButton);
}

void Player::chooseSortie() {
  for (const MemberPtr& member : console.state().memberList) {
    // Members whose must is not 0 are left alone; the others are tapped one by one, each scrolled
    // to from the top.
    if (member->must == 0) console.tap(scrollToText(console, kRosterView, member->name));
  }
  console.tapText("出战");
}

void Player::openSlots() {
  // The title has a text for this, while battles and scenes have a button at different heights.
  if (place() == "title") return console.tapText("读取存档");
  console.tap(round() > 0 ? kBattleSlotsButton : kFieldSlotsButton);
}

void Player::save(int slot) {
  openSlots();
  console.tap(inSlot(kSaveButton, slot));
  console.tap(kCloseButton);
  readOn();
}

void Player::load(int slot) {
  openSlots();
  console.tap(inSlot(kReadButton, slot));
  readOn();
}

void Player::returnToTitle() {
  console.tapText("回到标题");
  readOn();
}

}  // namespace varnel::playthrough
