/*
 * Checks buttons, radio groups, picture-filled text and a progress bar by what a user would see
 * and do. Pointer input goes through the virtual host, and results are read back as single pixels,
 * shown texts or noted events. Where a test needs the bare stage for comparison, it samples a
 * pixel that no widget covers at that moment.
 */
#include "engine/core/v_event.h"
#include "engine/core/v_global.h"
#include "engine/engine_test.h"
#include "engine/widgets/model_button.h"
#include "engine/widgets/v_loading.h"
#include "engine/widgets/v_radio.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Button = EngineTest;

TEST_F(Button, DerivesItsMissingStatesFromTheUpPicture) {
  stage.add<VButton>(BitmapData::solid(60, 20, 0xC86428));
  const Rgb background = pixel(60, 20);
  EXPECT_EQ(pixel(0, 0), 0xC86428U);
  host.move({5, 5});
  EXPECT_EQ(pixel(0, 0), background);
  // Hovering shifts the picture right and down, which bares (0, 0) and covers (60, 20), and
  // multiplies each channel by 1.5 with a cap: 200, 100, 40 become 255, 150, 60. Pressing halves
  // them to 100, 50, 20.
  EXPECT_EQ(pixel(60, 20), 0xFF963CU);
  host.down({5, 5});
  EXPECT_EQ(pixel(60, 20), 0x643214U);
}

TEST_F(Button, TakesTapsOverItsUpPictureUntilItIsEmptied) {
  const auto button = stage.add<VButton>(BitmapData::transparent(60, 20));
  int taps = 0;
  button->addEventListener(Event::POINTER_UP, [&] { ++taps; });
  host.tap({59, 19});
  // A miss, as the picture ends at x 60. The tap before it counts although the picture is
  // transparent there.
  host.tap({60.5, 19});
  button->removeAllChild();
  button->label("late");
  host.tap({5, 5});
  EXPECT_EQ(taps, 1);
}

TEST_F(Button, CentresOnlyItsFirstLabel) {
  const auto button = stage.add<VButton>(BitmapData::transparent(100, 40));
  button->label("确认");
  const Rect first = stage.shownTexts().at(0).place;
  EXPECT_EQ((Point{first.x + first.width / 2, first.y + first.height / 2}), (Point{50, 20}));

  button->label("返回");
  host.move({5, 5});
  const ShownText second = stage.shownTexts().at(0);
  EXPECT_EQ(second.text, "返回");
  // The second text takes over the place worked out for the first, moved by half a pixel each way
  // while the pointer is over the button.
  EXPECT_EQ(second.place.origin(), (first.origin() + Point{0.5, 0.5}));
  EXPECT_LT(second.place.width, first.width);
}

TEST_F(Button, CanBeDrawnWithoutPictures) {
  const ButtonModel model{.place = {0, 0, 80, 30}, .label = "Go", .labelSize = 12};
  EXPECT_FALSE(VGlobal::getModelButton(2, model));
  stage.addChild(VGlobal::getModelButton(ButtonModel::Tab, model));
  EXPECT_EQ(pixel(84, 25), 0xF700FFU);

  stage.addChild(VGlobal::getModelButton(ButtonModel::Raised, model));
  const Rgb resting = pixel(10, 6);
  host.move({5, 5});
  EXPECT_GT(pixel(10, 6), resting);
  EXPECT_EQ(stage.shownTexts().at(1).text, "Go");
}

class Radio : public EngineTest {
 protected:
  Radio() {
    group->setChildRadio("a", {0, 0});
    group->setChildRadio("b", {30, 0});
    group->addEventListener(VEvent::CHANGE_VALUE, [this] { changes.push_back(*group->value()); });
  }

  std::shared_ptr<VSprite> layer = stage.add<VSprite>();
  // A plain pointer, so that the fixture does not keep the group alive when layer dies.
  VRadio* group = layer->add<VRadio>().get();
  std::vector<std::string> changes;
};

TEST_F(Radio, ATapChecksAnOptionThatIsNotChecked) {
  EXPECT_FALSE(group->value());
  for (const double x : {35, 35, 5, 35}) host.tap({x, 5});
  EXPECT_THAT(changes, ElementsAre("b", "a", "b"));
  EXPECT_EQ(pixel(5, 5), 0xCCCCCCU);
  EXPECT_EQ(pixel(35, 5), 0x999999U);
}

TEST_F(Radio, SettingTheValueReportsEveryCheck) {
  group->setChildRadio("b", {60, 0});
  for (const char* value : {"a", "a", "b", "none"}) group->setValue(value);
  // Setting a twice reports twice, unlike a second tap. Two options share b, and each reports;
  // none matches no option, which clears the value without a report.
  EXPECT_THAT(changes, ElementsAre("a", "a", "b", "b"));
  EXPECT_FALSE(group->value());
}

TEST_F(Radio, MayBeDestroyedByItsListener) {
  group->setChildRadio("a", {60, 0});
  group->addEventListener(VEvent::CHANGE_VALUE, [this] { layer->die(); });
  // Two options are named a, but the first report destroys the group, so no second one follows.
  group->setValue("a");
  EXPECT_THAT(changes, ElementsAre("a"));
  EXPECT_THAT(layer->children(), IsEmpty());
}

using Painted = EngineTest;

TEST_F(Painted, TextShowsItsPictureOnlyThroughItsLetters) {
  const auto text = VGlobal::getColorText(BitmapData::solid(50, 50, 0x990000), "■", 100);
  const Rgb background = pixel(3, 3);
  stage.addChild(text);
  EXPECT_EQ(pixel(toInteger(text->width() / 2), toInteger(text->height() / 2)), 0x990000U);
  // The picture would cover this corner too, but the letter does not reach it.
  EXPECT_EQ(pixel(3, 3), background);
}

TEST_F(Painted, AProgressBarFillsItsShareOfTheBox) {
  const auto bar = stage.add<VLoading>(400, 8);
  bar->setPer(100);
  bar->setPer(50);
  // Half of 400 is 200, so the edge must lie between 200 and 203. Coming down from 100 shows that
  // the bar also shrinks.
  EXPECT_EQ(pixel(200, 6), bar->showerColor);
  EXPECT_EQ(pixel(203, 6), bar->bgColor);
  EXPECT_EQ(bar->width(), 400);
}

}  // namespace
}  // namespace varnel
