/*
 * Parses the input as markup, checks the runs that come out, and then lays the same text out in a
 * text field and draws it. The field's settings follow from the input's length alone, so a given
 * input takes the same path each time.
 */
#include <cstdlib>

#include "engine/widgets/typing_units.h"
#include "fuzz/target.h"
#include "platform/display/compositor.h"
#include "platform/display/markup.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"

namespace varnel {
namespace {

const StyleSheet kSheet{{"p", {.size = 20}}, {".red", {.colour = 0xFF0000, .bold = true}}};

// Runs hold only their ends, so these must not fall and the last must equal the text's size. Empty
// text without runs passes.
void checkRuns(const StyledText& styled) {
  std::size_t end = 0;
  for (const StyledText::Run& run : styled.runs) {
    if (run.end < end) std::abort();
    end = run.end;
  }
  if (end != styled.text.size()) std::abort();
}

}  // namespace

std::vector<std::string> seeds() {
  return {
      "<p><font size='20' color='#ffcc00'>天<b>要</b><i>黑</i><u>了</u></font><br>a b\r\nc</p><p>。</p>",
      "<span class='red'>火</span>&lt;&amp;&#65;&#x4E2D;&nbsp;<a href=\"event:go\"><font size=\"+2\">link</font></a>",
      "1 < 2 <unknown x=3/> שלום e\u0301 \U0001F600\t<br/>"};
}

void tryInput(std::string_view input) {
  checkRuns(parseMarkup(input, kSheet));
  typingUnits(input);

  const auto stage = std::make_shared<Stage>();
  const auto field = stage->add<TextField>();
  field->setStyleSheet(kSheet);
  field->setWordWrap(input.size() % 2 == 0);
  // The halving keeps this apart from the wrapping: length 7 gives value 3 unwrapped, and length 8
  // gives value 0 wrapped.
  field->setAutoSize(static_cast<AutoSize>(input.size() / 2 % 4));
  field->setHtmlText(std::string(input));
  field->setScrollV(field->maxScrollV());
  field->linkAt({10, 10});
  Compositor(200, 120).draw(*stage);
}

}  // namespace varnel
