/*
 * Checks the way of a text from markup to the screen: reading tags and style rules, measuring and
 * breaking lines, scrolling, and reporting the texts a player can read. The expected sizes follow
 * from the characters: a Chinese character is as wide as its font size, a line is about 1.2 times
 * as high, and a field adds 2 on each side.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/display/bitmap.h"
#include "platform/display/markup.h"
#include "platform/display/scene.h"
#include "platform/display/shape.h"
#include "platform/display/state_button.h"

namespace varnel {
namespace {

using testing::ElementsAre;

// Input that makes no sense is kept or dropped but never stops the reading. Unknown entities and a
// "<" that begins no complete tag stay as text, unknown tags vanish around their content, and a
// broken quote does not swallow what follows. The last input needs its length given, because it
// contains a null byte; each of its four unusable bytes becomes one replacement character.
TEST(Markup, GivesThePlainTextOfAnyInput) {
  for (const auto& [html, text] : std::vector<std::pair<std::string, std::string>>{
           {"<P>one</P><p>two</p>", "one\ntwo"},
           {"a<br>b<BR/>c\rd\r\ne\nf", "a\nb\nc\nd\ne\nf"},
           {"&lt;&amp;&#20013;&#x6587; &bogus; &#xD800; &", "<&中文 &bogus; &#xD800; &"},
           {"1 < 2 <b>and</i> <blink>3</b> > 2 <b", "1 < 2 and 3 > 2 <b"},
           {"<font size='12>a</font></font>b", "ab"},
           {std::string("a\xFF\0\xE4\xB8", 5), "a\uFFFD\uFFFD\uFFFD\uFFFD"},
       }) {
    EXPECT_EQ(parseMarkup(html, {}).text, text) << html;
  }
}

// The letter x marks the character whose look is compared. Unusable values leave the default,
// while a size too large, even one beyond 64 bits, is cut to 400. Closing a font also ends the
// bold opened inside it, and closing a span brings back the colour of its paragraph.
TEST(Markup, TagsAndRulesSetTheLook) {
  const StyleSheet sheet{{"p", {.size = 18, .colour = kWhite, .bold = true}}, {".red", {.colour = kRed}}};
  for (const auto& [html, format] : std::vector<std::pair<std::string, TextFormat>>{
           {"x", {.size = 12, .colour = kBlack}},
           {"<FONT COLOR=\"#0000ff\" size = '15'><b>x", {.size = 15, .colour = kBlue, .bold = true}},
           {"<font size='big' color='red'>x", {}},
           {"<font size='999999999'>x", {.size = 400}},
           {"<font size='99999999999999999999'>x", {.size = 400}},
           {"<font size='30'><b>a</font><u>x", {.underline = true}},
           {"<p><span class='red'>x</span></p>", {.size = 18, .colour = kRed, .bold = true}},
           {"<p><span class='red'>a</span>x</p>", {.size = 18, .colour = kWhite, .bold = true}},
       }) {
    const StyledText styled = parseMarkup(html, sheet);
    EXPECT_EQ(styled.formatAt(styled.text.find('x')), format) << html;
  }
}

TEST(TextField, AnAutoSizedBoxFollowsItsLines) {
  Scene scene;
  // Lines take the height of their largest character: sizes 30 and 12 give 36 + 14 + 4 = 54. An
  // empty line counts like a full one, so three lines of size 20 make 3 * 24 + 4 = 76.
  for (const auto& [html, box] : std::vector<std::pair<std::string, Rect>>{
           {"", {0, 0, 4, 4}},
           {"<p>中文</p>", {0, 0, 28, 18}},
           {"<font size='20'>中文\n\n字</font>", {0, 0, 44, 76}},
           {"<font size='30'>大</font>小\n小", {0, 0, 46, 54}},
       }) {
    EXPECT_EQ(addLabel(*scene.stage, html)->bounds(), box) << html;
  }
  EXPECT_EQ(scene.stage->add<TextField>()->bounds(), (Rect{0, 0, 100, 100}));
}

TEST(TextField, WrapsAtItsWidthWhicheverIsSetFirst) {
  Scene scene;
  for (const bool widthFirst : {true, false}) {
    const auto label = addLabel(*scene.stage, "<font size='20'>一二三四五六七八</font>");
    EXPECT_EQ(label->width(), 164);
    if (widthFirst) label->setWidth(90);
    label->setWordWrap(true);
    if (!widthFirst) label->setWidth(90);
    // Of 90, 86 are left for text, enough for four characters of 20. Eight make two lines, 2 * 24
    // + 4 = 52.
    EXPECT_EQ(label->bounds(), (Rect{0, 0, 90, 52}));

    // The comma would come first on the second line. The character before it moves down with it,
    // which pushes the last one onto a third line.
    label->setHtmlText("<font size='20'>一二三四，五六七</font>");
    EXPECT_EQ(label->height(), 76) << "no line begins with a comma";
  }
}

TEST(TextField, ScrollsByLinesAndShowsNothingOutsideItsBox) {
  Scene scene;
  const auto field = scene.stage->add<TextField>();
  field->setHeight(60);
  field->setHtmlText("<font size='20' color='#ff0000'>█\n█\n█\n<font color='#0000ff'>█</font></font>");
  // The 56 units inside the box hold two whole lines of 24, so the third of four lines is the last
  // that can stand on top. Positions count from 1, and a larger one is cut to the maximum.
  EXPECT_EQ(field->maxScrollV(), 3);
  EXPECT_EQ(scene.at(6, 38), kRed);
  // The third line would begin at 50, still inside the box, but is left out entirely because it
  // does not fit.
  EXPECT_EQ(scene.count(kBlack, {0, 54, 30, 50}), 30 * 50);

  field->setScrollV(99);
  EXPECT_EQ(field->scrollV(), 3);
  EXPECT_EQ(scene.at(6, 14), kRed);
  EXPECT_EQ(scene.at(6, 38), kBlue);
}

TEST(TextField, PlainTextIsNotReadAsMarkup) {
  const auto field = std::make_shared<TextField>();
  field->setText("<b>&amp;</b>");
  EXPECT_EQ(field->text(), "<b>&amp;</b>");
}

TEST(TextField, AHugeTextKeepsASaneBoxAndStillShows) {
  Scene scene;
  const auto label = addLabel(*scene.stage, "<font size='400' color='#ff0000'>█" + std::string(1'000'000, 'W'));
  EXPECT_GT(label->width(), kStage.width);
  EXPECT_EQ(scene.at(100, 200), kRed);
}

// Texts that are masked away, hidden, faded to nothing or empty are left out. A text that serves
// as the mask of a bitmap counts, and a button gives only the state it shows.
TEST(ShownTexts, AreThoseAPlayerCanReadBackToFront) {
  Scene scene;
  Stage& stage = *scene.stage;
  const auto list = stage.add<Container>();
  list->moveTo({100, 50});
  addLabel(*list, "<b>一</b><br>二", {10, 20});
  addLabel(*list, "scrolled away", {10, 200});
  list->setMask(addBox<Shape>(stage, {100, 50, 100, 100}));

  addLabel(stage, "hidden")->visible = false;
  addLabel(stage, "faded")->alpha = 0;
  addLabel(stage, "");
  stage.add<Bitmap>()->setMask(addLabel(stage, "painted"));

  const auto button = stage.add<StateButton>();
  button->upState = addLabel(*std::make_shared<Container>(), "up");
  button->overState = addLabel(*std::make_shared<Container>(), "over");

  const auto reads = [](const char* text) { return testing::Field(&ShownText::text, text); };
  const std::vector<ShownText> texts = stage.shownTexts();
  ASSERT_THAT(texts, ElementsAre(reads("一\n二"), reads("painted"), reads("up")));
  // The place is on the stage: 100 + 10 and 50 + 20. Two lines of 14 and the margins make 32.
  EXPECT_EQ(texts[0].place, (Rect{110, 70, 16, 32}));
}

}  // namespace
}  // namespace varnel
