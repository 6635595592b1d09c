/*
 * Works a combo box by taps and pointer moves on the virtual stage, and judges it by shown texts,
 * pixels and reported values. A test first calls fill(), which adds entries L0, L1 and so on with
 * values v0, v1, then opens the list and picks by row.
 */
#include "engine/core/v_event.h"
#include "engine/engine_test.h"
#include "engine/widgets/v_combo_box.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The plain box, at the stage's corner: 20 pixels high, with rows of 20 below it.
class ComboBox : public EngineTest {
 protected:
  ComboBox() {
    box->addEventListener(VEvent::CHANGE_VALUE, [this] { changes.push_back(*box->value()); });
  }

  void fill(int entries) {
    for (int entry = 0; entry < entries; ++entry) box->push("L" + std::to_string(entry), "v" + std::to_string(entry));
    host.runFrames(1);
  }
  void open() { host.tap(box->localToGlobal({10, 10})); }
  // Aims at the middle of a row: row 2 spans y 60 to 80, so the tap is at 70. This holds only
  // while the box is at the stage's corner.
  void tapRow(int row) { host.tap({100, 30.0 + 20 * row}); }
  // A closed box shows its label alone, so a second text means an open list.
  bool isOpen() { return stage.shownTexts().size() > 1; }

  std::shared_ptr<VSprite> layer = stage.add<VSprite>();
  std::shared_ptr<VComboBox> box = layer->add<VComboBox>(stage);
  std::vector<std::string> changes;
};

TEST_F(ComboBox, ReportsOnlyAPickThatChangesTheSelection) {
  fill(3);
  open();
  tapRow(3);
  EXPECT_TRUE(isOpen()) << "a blank row is no pick";
  // Entry 0 is already selected, so the pick closes the list without a report.
  tapRow(0);
  EXPECT_FALSE(isOpen());
  open();
  open();
  tapRow(2);
  EXPECT_THAT(changes, ElementsAre("v2"));
  EXPECT_EQ(stage.shownTexts().at(0).text, "L2");
}

TEST_F(ComboBox, IsSetSilentlyAndOnlyToAnEntry) {
  EXPECT_FALSE(box->value());
  fill(3);
  EXPECT_EQ(box->label(), "L0");
  box->setLabel("L2");
  EXPECT_EQ(box->value(), "v2");
  box->setValue("v1");
  box->setValue("none");
  box->setSelectIndex(3);
  box->setSelectIndex(-1);
  EXPECT_EQ(box->selectIndex(), 1);
  EXPECT_THAT(changes, IsEmpty());
}

TEST_F(ComboBox, HighlightsTheRowUnderThePointerAndClosesWhenThePointerLeaves) {
  fill(3);
  open();
  host.move({100, 70});
  EXPECT_EQ(pixel(100, 30), 0xFFFFFFU);
  EXPECT_NE(pixel(100, 70), 0xFFFFFFU);
  host.move({400, 300});
  EXPECT_FALSE(isOpen());
  open();
  EXPECT_NE(pixel(100, 30), 0xFFFFFFU);
}

TEST_F(ComboBox, ScrollsALateSelectionToItsFourthRow) {
  fill(8);
  box->setSelectIndex(6);
  open();
  tapRow(0);
  open();
  host.tap({160, 95});  // The bar's lower arrow, twice.
  host.runFrames(10);
  host.tap({160, 95});
  host.runFrames(10);
  tapRow(0);
  // With entry 6 in the fourth row, the first row is 6 - 3 = 3. Reopening keeps that position, and
  // two arrow taps of 10 pixels scroll by one row, to v4.
  EXPECT_THAT(changes, ElementsAre("v3", "v4"));
}

TEST_F(ComboBox, OpensInFrontOfItsSiblingsAndAboveTheStagesEdge) {
  fill(2);
  layer->y = 400;
  box->y = 40;
  layer->add<VSprite>();
  open();
  EXPECT_EQ(layer->children().back(), box);
  // The box ends at 400 + 40 + 20 = 460, which leaves 20 of the stage's 480 pixels for 40 pixels
  // of rows, so the list is moved up.
  EXPECT_EQ(stage.shownTexts().at(1).place.y, 480 - 44);
}

TEST_F(ComboBox, MayBeDestroyedByItsListener) {
  fill(2);
  const std::weak_ptr<VComboBox> doomed = box;
  box->addEventListener(VEvent::CHANGE_VALUE, [this] {
    layer->die();
    // The fixture's own reference must go too, or the box could not expire.
    box = nullptr;
  });
  open();
  tapRow(1);
  host.runFrames(1);
  EXPECT_TRUE(doomed.expired());
}

}  // namespace
}  // namespace varnel
