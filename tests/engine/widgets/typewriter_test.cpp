/*
 * Checks how a text is cut into typing units and how a text field types them out on the virtual
 * clock. Each timer tick adds one unit, and one tick after the last the field sends VTEXT_MAX,
 * whose time is noted in endedAt. Skipping or disposing ends the typing without that event.
 */
#include "engine/core/v_event.h"
#include "engine/display/v_sprite.h"
#include "engine/engine_test.h"
#include "engine/widgets/typing_units.h"
#include "engine/widgets/v_text_field.h"

namespace varnel {
namespace {

using testing::ElementsAre;

TEST(TypingUnits, AreCharactersEachInTheTagsOfItsRun) {
  // Malformed input falls apart into single units: an unknown entity, a tag that is not closed, a
  // cut-off UTF-8 sequence. A bare less-than sign comes out escaped, and an empty run gives no
  // unit.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"a\n好", {"a", "\n", "好"}},
      {"<s>你&lt;</span><s></span>e", {"<s>你</span>", "<s>&lt;</span>", "e"}},
      {"&#65;&D;", {"&#65;", "&", "D", ";"}},
      {"1<2", {"1", "&lt;", "2"}},
      {"<b>", {"&lt;", "b", ">"}},
      {"\xE5\xA5", {"\xE5", "\xA5"}},
  };
  for (const auto& [text, units] : cases) EXPECT_EQ(typingUnits(text), units) << text;
}

TEST(TypingUnits, ALongTextOfUnclosedTagsIsCutInOnePass) {
  std::string text;
  // If each of the 200,000 tags were searched to the end of the text for its close, the time would
  // grow with the square of the length.
  for (int tag = 0; tag < 200'000; ++tag) text += "<a>";
  EXPECT_EQ(typingUnits(text).size(), text.size());
}

class Typewriter : public EngineTest {
 protected:
  Typewriter() { listen(); }
  void listen() {
    field->addEventListener(VEvent::VTEXT_MAX, [this] { endedAt.push_back(host.loop().now()); });
  }

  std::shared_ptr<VTextField> field = stage.add<VTextField>();
  std::vector<double> endedAt;
};

TEST_F(Typewriter, ShowsOneUnitATickAndEndsATickLater) {
  field->setText("old");
  field->setWindText(host.loop(), "ab<span class='red'>cd</span>e");
  host.runFor(49);
  EXPECT_EQ(field->text(), "");
  host.runFor(101);
  // By 150 the default delay of 50 has passed three times, giving a, b and c. The other two units
  // come at 200 and 250, and the end at 300.
  EXPECT_EQ(field->htmlText(), "<p>ab<span class='red'>c</span></p>");
  host.runFor(1000);
  EXPECT_EQ(field->text(), "abcde");
  EXPECT_THAT(endedAt, ElementsAre(300));
}

TEST_F(Typewriter, KeepsTheDelayOfItsTimerUntilItDropsItsListeners) {
  field->setWindText(host.loop(), "abc", {}, 100);
  host.runFor(150);
  field->setWindText(host.loop(), "x", {}, 10);
  host.runFor(850);
  field->removeAllEventListener();
  listen();
  field->setWindText(host.loop(), "", {}, 10);
  host.runFor(100);
  // The second text keeps the delay of 100: x at 250 and the end at 350. Once the listeners are
  // dropped the delay of 10 applies, and an empty text ends on its first tick, at 1010.
  EXPECT_THAT(endedAt, ElementsAre(350, 1010));
}

TEST_F(Typewriter, EndsSilentlyWhenSkippedOrDisposed) {
  field->setWindText(host.loop(), "abc");
  field->windOver();
  EXPECT_EQ(field->text(), "abc");

  listen();
  field->setWindText(host.loop(), "xyz");
  host.runFor(50);
  field->die();
  field->windOver();
  host.runFor(1000);
  EXPECT_EQ(field->text(), "x");
  EXPECT_TRUE(endedAt.empty());
}

TEST_F(Typewriter, KeepsItsLastLineInView) {
  field->setHeight(30);
  field->setWindText(host.loop(), "a\nb\nc\nd");
  host.runFor(250);
  // Five units are out, a to c with two line breaks, so the last line so far is the third.
  EXPECT_EQ(field->scrollV(), 3);
}

TEST_F(Typewriter, MayBeDestroyedByTheListenerOfItsEnd) {
  const auto layer = stage.add<VSprite>();
  const std::weak_ptr<VTextField> doomed = layer->add<VTextField>();
  doomed.lock()->addEventListener(VEvent::VTEXT_MAX, [&] { layer->die(); });
  doomed.lock()->setWindText(host.loop(), "a");
  host.runFor(500);
  EXPECT_TRUE(doomed.expired());
}

}  // namespace
}  // namespace varnel
