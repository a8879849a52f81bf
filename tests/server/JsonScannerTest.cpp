/*
 * Checks two readers of JSON text against plainer ways to the same answer. withMembers sets
 * members in a stored text, and its result must parse to what updating the parsed value gives.
 * ArrivingForm takes a signed form in pieces, and its verdict must not depend on where the cuts
 * fall.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "StandAlone.h"
#include "platform/io/Encoding.h"
#include "platform/wire/CallName.h"
#include "server/ArrivingForm.h"
#include "server/JsonScanner.h"

namespace velmora::server {
namespace {

TEST(JsonScannerTest, AStoredTextWithMembersSetReadsAsTheParsedTextUpdated) {
  const Json members = {{"uid", "ann"}, {"ucode", "1234567"}};
  // The same members as above, but as JSON text, so the quotes are part of each value.
  const std::vector<MemberText> texts = {{"uid", R"("ann")"}, {"ucode", R"("1234567")"}};
  // The cases are a "uid" outside the user that must stay, odd spacing with quotes and braces
  // inside a string, a user without members, and a user given twice, where both ways must settle
  // on the same one.
  const std::vector<std::string> stored = {
      R"({"items":{"1":{"id":1,"uid":"inner"}},"user":{"level":3,"uid":"old"}})",
      R"({ "items" : [1, -2.5e3, true, null, {"user": {}}], "user" : { "ucode" : "x" , "name" : "a\"}\\" } })",
      R"({"user":{}})",
      R"({"user":{"level":1},"user":{"level":2}})",
  };
  for (const auto& text : stored) {
    Json expected = json::parse(text).value_or(Json());
    expected["user"].update(members);
    const auto made = withMembers(text, "user", texts);
    ASSERT_TRUE(made.has_value()) << text;
    EXPECT_EQ(json::parse(*made).value_or(Json()), expected) << text;
  }
  // Refused are a user that is no object, a missing user, a text that is cut off and an outer
  // array.
  for (const char* text : {R"({"user":[1]})", R"({"items":{}})", R"({"user":{"level":1})", R"([{"user":{}}])"})
    EXPECT_FALSE(withMembers(text, "user", texts).has_value()) << text;
}

TEST(ArrivingFormTest, AFormIsJudgedAlikeInWhateverPiecesItArrives) {
  constexpr std::size_t MAX_VALUES = 10;
  const auto path = std::string(CallName::SAVE_DATA);
  const Json small = {{"user", {{"level", 3}}}};
  // Ten numbers only reach MAX_VALUES, yet this is expected to be too large, so the numbers are
  // not all that counts.
  const Json many(std::vector<int>(MAX_VALUES, 1));
  const auto envelope = [&](const Json& data) {
    return json::dump({{"data", data},
                       {"sig", md5Hex(fmt::format("ann|{}|{}|17", path, TEST_SECRET))},
                       {"uid", "ann"},
                       {"key", "17"}});
  };
  // The verdicts have an order: too many values under a wrong signature is BAD_SIGNATURE, not
  // TOO_LARGE. Of two "s" fields the first one counts, so "s=other" does no harm at the end but
  // spoils the form at the front.
  const std::vector<std::pair<std::string, Code>> forms = {
      {signedForm("ann", path, small), Code::SUCCESS},
      {"v=3&" + signedForm("ann", path, small) + "&s=other", Code::SUCCESS},
      {"s=" + envelope(small), Code::SUCCESS},
      {signedForm("ann", path, many), Code::TOO_LARGE},
      {signedForm("ann", path, small, "GUESSED"), Code::BAD_SIGNATURE},
      {signedForm("ann", CallName::LOGIN, small), Code::BAD_SIGNATURE},
      {signedForm("ann", path, many, "GUESSED"), Code::BAD_SIGNATURE},
      {signedForm(std::string(200, 'a'), path, small), Code::MALFORMED},
      {"s=other&" + signedForm("ann", path, small), Code::MALFORMED},
      {"", Code::MALFORMED},
      {"s=%7B%", Code::MALFORMED},
      {"s=" + envelope(small).substr(1), Code::MALFORMED},
      {"s=" + std::string(100'000, '['), Code::MALFORMED},
  };
  for (const auto& [form, expected] : forms) {
    // Single bytes and sevens cut through names, escapes and values, and size plus one delivers
    // the form whole: 20 bytes arrive as 7, 7 and 6, or at once. For the empty form read() is not
    // called at all, and check() must still answer.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, form.size() + 1}) {
      ArrivingForm arriving;
      for (std::size_t begin = 0; begin < form.size(); begin += piece) arriving.read(form.substr(begin, piece));
      EXPECT_EQ(arriving.check(TEST_SECRET, path, MAX_VALUES), expected)
          << form.substr(0, 60) << " in pieces of " << piece;
    }
  }
}

}  // namespace
}  // namespace velmora::server
