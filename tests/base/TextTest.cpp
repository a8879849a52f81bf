/*
 * Checks the helpers that turn data into text and back: word lookup, number and duration formats,
 * addresses, markup, loose records and calendar arithmetic. The fixture loads a small language
 * table before each of its tests, and the duration formats take their unit letters from its
 * "common" bundle. Most checks are rows of a result and its expected text, handed to
 * expectTexts(). The two calendar tests need no table and do without the fixture.
 */
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "base/common/AssetSymbol.h"
#include "base/lang/Lang.h"
#include "base/net/URLUtil.h"
#include "base/utils/CurrencyFormatter.h"
#include "base/utils/DateFormatter.h"
#include "base/utils/HTMLFormatter.h"
#include "base/utils/NumberUtil.h"
#include "base/utils/ObjectUtil.h"
#include "base/utils/TextStyle.h"
#include "base/utils/TimeUtil.h"
#include "platform/core/Clock.h"
#include "support/Driver.h"

namespace velmora {
namespace {

/// Rows of what was written and what it should be.
void expectTexts(std::initializer_list<std::pair<std::string, std::string_view>> rows) {
  for (const auto& [written, expected] : rows) EXPECT_EQ(written, expected);
}

struct TextTest : testing::Test, Driver {
  TextTest() {
    start();
    // The words hold awkward text on purpose. "$&" means the whole match in a regex replacement
    // and must come out as written, and the "\\n" is a backslash and an n after JSON parsing,
    // which the lookup turns into a line break.
    Lang::initializeFromObject(Json::parse(R"({"bundles": {
        "global": {"brand": "Home $&"},
        "common": {"hour": "h", "min": "m", "sec": "s"},
        "test": {"twice": "{0}/{0}", "two": "{0} {1}", "red": "[red]{0}[/red]\\n", "welcome": "{{brand}} {x}", "empty": ""}}})"),
                               std::make_shared<LangWordParser>());
  }
};

TEST_F(TextTest, WordsTakeMarkupGlobalWordsAndLiteralArguments) {
  using Lang::getWord;
  // A placeholder without an argument stays, as in "1.5 {1}". Inserted text is not scanned again:
  // "{1}" put in for {0} is not replaced by "b", and the markup in "[dark]$&" stays plain.
  expectTexts({
      {getWord("test", "twice", 3), "3/3"},
      {getWord("test", "two", 1.5), "1.5 {1}"},
      {getWord("test", "two", std::vector<std::string>{"a", "b"}), "a b"},
      {getWord("test", "two", "{1}", "b"), "{1} b"},
      {getWord("test", "red", "[dark]$&"), "<font color=\"#fa6060\">[dark]$&</font>\n"},
      {getWord("test", "welcome"), "{Home $&} {x}"},
      {getWord("test", "empty", 1), ""},
  });
  expectProblem("test/absent");
  EXPECT_EQ(getWord("test", "absent", 1), "");
  // The word that is present but empty was looked up above without a report; only the absent key
  // causes one.
  EXPECT_EQ(problems().size(), 1);
}

TEST_F(TextTest, AnXmlTableReplacesOnlyTheBundlesItNames) {
  Lang::initializeFromXML(R"(<lang isLetter="1" locale="fr">
      <bundle name="global"><word key="who">toi</word></bundle>
      <bundle name="test"><word key="hello">&lt;{who}&gt;</word></bundle></lang>)");
  EXPECT_EQ(Lang::getWord("test", "hello"), "<toi>");
  // The "test" bundle is replaced as a whole, so its earlier words are gone, while "common", which
  // the XML does not name, stays.
  EXPECT_FALSE(Lang::hasWord("test", "two"));
  EXPECT_TRUE(Lang::hasWord("common", "min"));
  EXPECT_TRUE(Lang::isLetter());
  EXPECT_EQ(Lang::locale(), "fr");
}

TEST_F(TextTest, NumbersAndDurations) {
  using namespace DateFormatter;
  using namespace NumberUtil;
  // With one decimal, 1250 is an exact tie at 1.25 and goes up to 1.3K, but the double nearest to
  // 1.15 lies just below it, so 1150 gives 1.1K. The hard option cuts instead of rounding: 1299
  // gives 1.2K. A count-down does not wrap at a day, so 360000 s is 100 hours.
  expectTexts({
      {CurrencyFormatter::format(999), "999"},
      {CurrencyFormatter::format(1234567), "1,234,567"},
      {CurrencyFormatter::format(-123), "-123"},
      {formatBigValue(999, {.useUnit = true}), "999"},
      {formatBigValue(2500, {.useUnit = true}), "3K"},
      {formatBigValue(999999, {.useUnit = true}), "1,000K"},
      {formatBigValue(1250, {.useUnit = true, .fraction = 1}), "1.3K"},
      {formatBigValue(1150, {.useUnit = true, .fraction = 1}), "1.1K"},
      {formatBigValue(2000, {.useUnit = true, .fraction = 1}), "2K"},
      {formatBigValue(2000, {.useUnit = true, .fraction = 1, .trim = false}), "2.0K"},
      {formatBigValue(1299, {.useUnit = true, .fraction = 1, .hard = true}), "1.2K"},
      {formatBigValue(12345678, {.group = 4}), "1234,5678"},
      {formatThousands(12345), "12,345"},
      {formatThousands(123456), "123.5K"},
      {formatCountDown(3661), "01:01:01"},
      {formatCountDown(360000), "100:00:00"},
      {formatDeliverTime(59), "59s"},
      {formatDeliverTime(90), "1.5m"},
      {formatDeliverTime(4000), "1.1111111111111112h"},
  });
}

TEST_F(TextTest, AddressesSymbolsAndMarkup) {
  using namespace URLUtil;
  using AssetSymbol::definitionName;
  // A symbol name that starts like a number, even after a blank and a sign, gets an "A" in front;
  // digits further on do not matter.
  expectTexts({
      {getExtension("a/b.PNG?v=2"), "png"},
      {getExtension("plain"), ""},
      {getFileName("a/b/c.json?x=1"), "c"},
      {getFileName("a/b/c.json?x=1", true), "c.json"},
      {getPath("a/b/c.json", false), "a/b"},
      {getHost("http://host/a/b"), "http://host/"},
      {getHost("ftp://host/a"), ""},
      {addGetParameter(addGetParameter("a", "x", "1"), "y", "2"), "a?x=1&y=2"},
      {definitionName("5001_b"), "A5001_b"},
      {definitionName(" -5"), "A -5"},
      {definitionName("Sofa5001"), "Sofa5001"},
      {HTMLFormatter::font("x", 0x4BAB3F, 16), "<font color='#4bab3f' size='16'>x</font>"},
  });
}

TEST_F(TextTest, LooseRecordsMergeByTheTypeOfTheirTarget) {
  const TextStyle bold{.size = 14, .bold = true};
  // clone() does not carry bold over, so the true in the changed style below comes from its
  // override.
  EXPECT_FALSE(bold.clone().bold);
  const TextStyle changed =
      bold.clone({{"bold", "true"}, {"size", "20"}, {"color", "#5B3A24"}, {"rimColor", 255}, {"x", 1}});
  EXPECT_EQ(std::tie(changed.bold, changed.size, changed.color, changed.rimColor), std::tuple(true, 20, 0x5B3A24, 255));

  Json target{{"a", false}, {"b", true}};
  const Json source{{"a", "1"}, {"b", "false"}, {"c", 2}};
  // The type of the target's value decides: "1" and "false" become booleans because a and b are. c
  // is not in the target and is dropped unless the third argument is true.
  EXPECT_EQ(json::dump(ObjectUtil::merge(target, source)), R"({"a":true,"b":false})");
  EXPECT_EQ(json::dump(ObjectUtil::merge(target, source, true)), R"({"a":true,"b":false,"c":2})");
}

TEST(CalendarTest, ServerSecondsDropThePartOfASecondOrRoundItHalfUp) {
  const auto at = [](std::int64_t ms) { return WallTime{std::chrono::milliseconds{ms}}; };
  EXPECT_EQ(serverSeconds(at(1'700'000'000'999)), 1'700'000'000);
  EXPECT_EQ(roundedServerSeconds(at(1'700'000'000'499)), 1'700'000'000);
  // Halves go up, the same for an even and an odd second.
  EXPECT_EQ(roundedServerSeconds(at(1'700'000'000'500)), 1'700'000'001);
  // Rounding ties to even, as std::chrono::round does, would pass this odd second but fail the
  // even one above.
  EXPECT_EQ(roundedServerSeconds(at(1'700'000'001'500)), 1'700'000'002);
  EXPECT_EQ(wallMilliseconds(fromServerSeconds(1'700'000'000)), 1'700'000'000'000);
}

TEST(CalendarDeathTest, TheShortDayOfDaylightSavingCountsAsADay) {
  const auto daysOverTheChange = [] {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Makes the C library take up the new TZ before the conversions.
    tzset();
    const auto evening = LocalTime{2026, 3, 8, 23, 59}.toSeconds();
    const auto morning = LocalTime{2026, 3, 9, 0, 1}.toSeconds();
    // The clocks change on 8 March 2026, so its midnight and the next are 23 hours apart, and
    // dividing that by 24 hours would give 0. Counted properly it is 1 day forward and -1 back, so
    // 1 - (-1) = 2 becomes the exit code.
    return TimeUtil::getElapseDay(evening, morning) - TimeUtil::getElapseDay(morning, evening);
  };
  // In a process of its own, since it changes the time zone.
  EXPECT_EXIT(std::_Exit(daysOverTheChange()), testing::ExitedWithCode(2), "");
}

}  // namespace
}  // namespace velmora
