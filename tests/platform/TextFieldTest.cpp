/*
 * Checks text fields from markup to layout, editing and links, partly through a field on the stage
 * and partly on the parser and the layout alone. The expected positions follow from a size of 20:
 * a Han character is 20 wide, a line is 25 high, and the field adds 4 to both its width and its
 * height.
 */
#include <gmock/gmock.h>

#include "platform/core/Text.h"
#include "platform/display/Markup.h"
#include "platform/display/TextLayout.h"
#include "support/Driver.h"

namespace velmora {
namespace {

struct TextFieldTest : testing::Test, Driver {
  TextFieldTest() {
    start();
    field = stage().addNew<TextField>().get();
    field->setFormat({.font = "No Such Font", .size = 20});
  }

  TextField* field = nullptr;
};

TEST_F(TextFieldTest, MarkupShowsItsTextAndWhatIsBrokenStaysHarmless) {
  // Closing tags with nothing open vanish, while unknown tags and entities stay as typed. A known
  // tag with unusable attributes still counts as a tag, and a stray byte becomes the replacement
  // character.
  const std::pair<std::string, std::string> cases[] = {
      {"<B>a</b><br/>b<BR>c", "a\nb\nc"},
      {"&lt;&amp;&#x4E2D;&#25991;&nope; &", "<&中文&nope; &"},
      {"1 < 2 <b unclosed", "1 < 2 <b unclosed"},
      {"</b></font><img src='x'>", "<img src='x'>"},
      {"<font size='99999999999' color=#zz face>x", "x"},
      {"a\xFF&#0;&#xD800;", "a\uFFFD&#0;&#xD800;"},
      {escapeMarkup("<a href='x'>&amp;"), "<a href='x'>&amp;"},
  };
  for (const auto& [markup, shown] : cases) {
    field->setMarkup(markup);
    EXPECT_EQ(field->text(), shown);
    screen();
  }
}

TEST(MarkupTest, FormatsNestWithEitherKindOfQuote) {
  // A signed size is added to the size around it: 10 and +4 give 14.
  const auto runs = StyledText::fromMarkup(R"(<font color='#fa6060' size="+4">a<b>b</b></font>c)", {.size = 10}).runs;
  ASSERT_EQ(runs.size(), 3U);
  EXPECT_EQ(runs[0].format, (TextFormat{.size = 14, .color = 0xFA6060}));
  EXPECT_EQ(runs[1].format, (TextFormat{.size = 14, .color = 0xFA6060, .bold = true}));
  EXPECT_EQ(runs[2].format, (TextFormat{.size = 10}));
}

TEST_F(TextFieldTest, WrapsSizesAndScrollsByLines) {
  field->setWordWrap(true);
  field->setSize(106, 54);
  field->setText("一二三四五六七八九十一二三四五六七");
  EXPECT_EQ(field->numLines(), 4);
  EXPECT_EQ(field->lastVisibleLine(), 2);
  field->setScrollLine(99);
  EXPECT_EQ(field->scrollLine(), 3);
  field->setAutoSize(TextField::AutoSize::LEFT);
  EXPECT_EQ(field->localBounds(), (Rect{0, 0, 106, 104}));

  field->setAutoSize(TextField::AutoSize::RIGHT);
  field->setWordWrap(false);
  field->setText("一二");
  // The right edge stays at 106: two characters need 44, so the field moves to 62.
  EXPECT_EQ(field->globalBounds(), (Rect{62, 0, 44, 29}));
}

// Chinese has no spaces, and any two Han characters may stand on two lines, but not two of one word.
TEST_F(TextFieldTest, ChineseBreaksBetweenWordsAndAWordWiderThanTheLineStillBreaks) {
  const std::string text = "要花 12 顆寶石購買 30 天的 VIP 會員嗎？";
  const TextFormat format{.size = 20};
  TextLayout layout;
  const auto lineOf = [&](std::string_view part, std::size_t character) {
    // Carets are placed by byte, and each of these Han characters takes three bytes in UTF-8.
    return layout.caretAt(text.find(part) + 3 * character).y;
  };
  for (double width = 65; width <= 400; width += 5) {
    layout.set(StyledText::fromPlain(text, format), format, width);
    for (const char* word : {"要花", "寶石", "購買", "會員"})
      EXPECT_EQ(lineOf(word, 0), lineOf(word, 1)) << word << width;
    EXPECT_LE(layout.bounds().width, width);
  }
  layout.set(StyledText::fromPlain(text, format), format, 65);
  // The two words together need 80, more than the 65 there is.
  EXPECT_NE(lineOf("寶石", 0), lineOf("購買", 0)) << "lines still break between words";

  layout.set(StyledText::fromPlain("會員", format), format, 25);
  EXPECT_EQ(layout.lines().size(), 2U);
}

TEST_F(TextFieldTest, EditsByCharactersWithinItsLimit) {
  field->setEditable(true);
  field->setMaxChars(4);
  type("ignored without the focus");
  tap(field);
  act([&] { stage().composeText("ni hao"); });
  EXPECT_EQ(field->text(), "");
  type("你好<b>");
  EXPECT_EQ(field->text(), "你好<b");
  // The caret goes back to behind 好, then 好 and < are deleted on either side of it. The three
  // characters left after typing é are below the limit, so it is not the limit that drops the line
  // break.
  for (const Key each : {Key::LEFT, Key::LEFT, Key::BACKSPACE, Key::DELETE}) key(each);
  type("é\n");
  EXPECT_EQ(field->text(), "你éb");
  key(Key::ENTER);
  EXPECT_EQ(stage().focus(), nullptr);
}

TEST_F(TextFieldTest, AClickOnALinkTellsItsAddress) {
  std::vector<std::string> links;
  stage().addEventListener(LinkEvent::LINK, {UNOWNED, [&](LinkEvent& event) { links.push_back(event.href); }});
  field->setMarkup("一<a href='there'>二</a>");
  // The first tap hits the middle of 一, which spans 2 to 22, and the second that of the linked 二.
  tap(Point{12, 14});
  tap(Point{32, 14});
  EXPECT_THAT(links, testing::ElementsAre("there"));
}

}  // namespace
}  // namespace velmora
