/*
 * Shows the state and terms of a battle as a set of boxed texts with a row of buttons below.
 * fieldsOf() turns the battle into a table of fields, and show() draws each one as a box and a
 * label. The clickMenu flag decides between one button and two, which addButtonRow() places side
 * by side.
 */
#include "game/windows/condition_window.h"

#include <fmt/format.h>

#include "engine/core/v_string.h"
#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {
namespace {

struct Field {
  Rect box;
  Point at;
  int size;
  std::string text;
};

constexpr double kButtonY = 410;
constexpr double kButtonGap = 20;

std::vector<Field> fieldsOf(const VHalvekSMap& battle) {
  // Entry 0 of the condition texts is the heading, 1 the terms of victory and 2 those of defeat.
  // Missing terms read as empty, but the heading is taken with front(), so the list must not be
  // empty.
  const auto term = [&texts = battle.condition](std::size_t position) {
    return position < texts.size() ? VString::withLineBreaks(texts[position]) : "";
  };
  return {
      {{50, 20, 400, 50}, {60, 25}, 30, battle.condition.front()},
      {{500, 20, 100, 50}, {510, 25}, 30, "回合"},
      {{600, 20, 150, 50}, {610, 25}, 30, fmt::format("{}/{}", battle.roundCount, battle.roundMax)},
      {{50, 80, 80, 40}, {60, 83}, 25, "天气"},
      {{130, 80, 140, 40}, {140, 83}, 25, std::string(weatherName(battle.weatherIndex))},
      {{50, 150, 160, 50}, {60, 155}, 30, "胜利条件:"},
      {{210, 150, 550, 120}, {220, 155}, 20, term(1)},
      {{50, 270, 160, 50}, {60, 275}, 30, "失败条件:"},
      {{210, 270, 550, 120}, {220, 275}, 20, term(2)},
  };
}

/// Where a row begins that is centred on all that the stage holds. Rain or a range may reach so far beyond the screen
/// that the row would follow it out of sight; then the screen itself is the measure.
double leftOfCentredRow(const Stage& stage, double rowWidth) {
  // Bounds 3000 wide and a row of 300 give 1350; on a screen narrower than 1650 the row is centred
  // on the screen instead.
  const double left = (stage.bounds().width - rowWidth) / 2;
  return left >= 0 && left + rowWidth <= kStage.width ? left : (kStage.width - rowWidth) / 2;
}

}  // namespace

struct VHalvekWindwoCondition::Choice {
  std::string_view label;
  Listener released;
};

void VHalvekWindwoCondition::show(const VHalvekSMap& battle, bool clickMenu) {
  coverStage();
  setBox(kStage);
  for (const Field& field : fieldsOf(battle)) {
    setBox(field.box);
    addLabel(*this, field.text, field.at, TextStyle::bold(field.size));
  }

  const auto goOn = [this] { close(true); };
  // Empties this window and fills it again with the question about ending the round, rather than
  // opening a second window.
  const auto askToEndRound = [this] {
    die();
    isEndRoundSelect();
  };
  if (clickMenu) {
    addButtonRow({{"回合结束", askToEndRound}, {"继续游戏", goOn}});
  } else {
    addButtonRow({{"开始战斗", goOn}});
  }
}

void VHalvekWindwoCondition::addButtonRow(std::initializer_list<Choice> choices) {
  std::optional<double> x;
  for (const Choice& choice : choices) {
    const auto button = labelledButton(choice.label, game.pictures.img("logobtnover.png"));
    const double step = button->width() + kButtonGap;
    // The first button fixes where the row starts, as if all were equally wide. Two buttons of 100
    // make steps of 120 and a row of 2 * 120 - 20 = 220; the second then stands 120 to the right
    // of the first.
    x = x ? *x + step : leftOfCentredRow(game.global.stage, step * choices.size() - kButtonGap);
    addButton(*this, button, {*x, kButtonY}, choice.released);
  }
}

}  // namespace varnel
