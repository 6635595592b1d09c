/*
 * Builds the settings page, where the speed and the sound are each a pair of radio options tied to
 * a script variable. showSet describes the two settings as data, and addSetting turns each into a
 * panel, captions, a radio group and a listener. A pick goes from the radio into the variable and,
 * where the option has a sound statement, on to the sound player.
 */
#include "game/windows/settings_window.h"

#include <array>

#include "engine/core/v_event.h"
#include "engine/display/v_filter.h"
#include "engine/widgets/v_radio.h"

namespace varnel {
namespace {

constexpr double kDimming = 0.8;
constexpr Point kTitle{50, 20};
constexpr int kTitleSize = 50;

constexpr Rect kPanel{50, 0, 700, 100};
constexpr Point kHeading{60, 10};
constexpr int kHeadingSize = 25;
constexpr Point kFirstCaption{100, 50};
constexpr int kCaptionSize = 20;
constexpr Rgb kCaptionColour = 0x0000FF;
constexpr Point kFirstOption{150, 50};
constexpr int kOptionStep = 100;
constexpr int kOptionSize = 25;
constexpr int kPaintSize = 50;

struct Option {
  std::string_view caption;
  std::string_view value;
  /// What the sound player is told when the option is picked.
  std::string_view soundStatement;
};

}  // namespace

struct VHalvekWindwoSystem::Setting {
  std::string_view heading;
  Rgb headingColour;
  double y;
  std::string_view variable;
  /// The first stands for every value but that of the second.
  std::array<Option, 2> options;
};

void VHalvekWindwoSystem::showSet() {
  coverStage(kDimming);
  setBox(kStage);
  addCaption("游戏设定", kTitle, kTitleSize, kWhite);
  addSetting({.heading = "游戏速度设定",
              .headingColour = 0x990000,
              .y = 120,
              .variable = VHalvekObject::SPEED_FLAG,
              .options = {{{"普通", VHalvekObject::AVERAGE}, {"快速", VHalvekObject::FAST}}}});
  addSetting({.heading = "游戏音效设定",
              .headingColour = 0x660099,
              .y = 250,
              .variable = VHalvekObject::SOUND_FLAG,
              .options = {{{"有效", VHalvekObject::ON, "HalvekSound.musicMode(1)"},
                           {"无效", VHalvekObject::OFF, "HalvekSound.musicMode(0)"}}}});
  addReturnButton();
}

void VHalvekWindwoSystem::addSetting(const Setting& setting) {
  const Point top{0, setting.y};
  setBox(kPanel + top);
  addCaption(setting.heading, kHeading + top, kHeadingSize, setting.headingColour);

  const auto radio = std::make_shared<VRadio>();
  VCoordinate shift;
  // Captions belong to the window, so they add the setting's own offset; the radio's children use
  // the shift alone, because the radio is later moved as a whole. The captions land at x 100 and
  // 200, the boxes at 150 and 250.
  for (const Option& option : setting.options) {
    addCaption(option.caption, kFirstCaption + top + shift.point(), kCaptionSize, kCaptionColour);
    const BitmapPtr box = game.getBoxBitmapData(kOptionSize, kOptionSize);
    const auto checked = std::make_shared<VBitmap>(box);
    const auto unchecked = std::make_shared<VButton>(box);
    // Both pictures use the same box, so the filters alone tell the checked state from the
    // unchecked one.
    VFilter::setFilter(*checked, VFilter::SUN);
    VFilter::setFilter(*unchecked, VFilter::GRAY);
    radio->setChildRadio(std::string(option.value), shift, checked, unchecked);
    shift.x += kOptionStep;
  }
  radio->moveTo(kFirstOption + top);
  addChild(radio);

  // This comes before the listener, so that opening the window changes nothing.
  const auto& [usual, other] = setting.options;
  // A variable with an unknown value shows the first option, and is not written here.
  radio->setValue(std::string(game.script.variable(setting.variable) == other.value ? other.value : usual.value));
  // The setting is captured by value because showSet passes a temporary that is gone by the time
  // of a pick. The radio holds this listener, so it is captured by reference and not by a
  // shared_ptr, which would keep it alive.
  radio->addEventListener(VEvent::CHANGE_VALUE, [this, setting, &group = *radio] {
    // The comparison serves as the index: a match picks options[1], anything else options[0].
    const Option& picked = setting.options[group.value() == setting.options.back().value];
    game.script.setVariable(setting.variable, std::string(picked.value));
    if (!picked.soundStatement.empty()) game.sound.analysis(Statement(std::string(picked.soundStatement)));
  });
}

void VHalvekWindwoSystem::addCaption(std::string_view text, Point at, int size, Rgb colour) {
  const auto caption = VGlobal::getColorText(BitmapData::solid(kPaintSize, kPaintSize, colour), text, size);
  caption->moveTo(at);
  addChild(caption);
}

}  // namespace varnel
