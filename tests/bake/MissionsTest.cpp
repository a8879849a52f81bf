/*
 * Bakes one small missions source at a time against a workshop that knows a single room and a
 * single item, and expects an error that names the problem. One accepted source comes first, which
 * shows that the frame around the refused ones is not what they fail on.
 */
#include <gmock/gmock.h>

#include "missions/Missions.h"
#include "support/TemporaryFolder.h"

namespace velmora::bake {
namespace {

void bakeSource(const std::string& source) {
  const TemporaryFolder folder;
  writeFile(folder.path() / "missions/a.missions", source);
  Workshop workshop{.content = folder.path(), .cache = Cache(folder.path() / "cache")};
  // Missions are checked against these outputs: room r2, and one bed with 2 stars, which is why a
  // condition that asks for 3 finds nothing.
  workshop.output.section("maps")["house"]["r2"] = Json::object();
  workshop.output.section("items")["1"] = {{"cate", "furniture:bed"}, {"status", 1}, {"star", 2}};
  bakeMissions(workshop);
}

// Builds a line that holds mission 20: the options end the mission's own row, and each condition
// becomes a further row named "C".
std::string mission(std::string_view type, std::string_view options, const std::vector<std::string_view>& conditions) {
  auto source = fmt::format("line {}\n  mission 20 \"A\" \"甲\" coin=1 {}\n    says \"B\" \"乙\"\n", type, options);
  for (const std::string_view condition : conditions) source += fmt::format("    {} \"C\" \"丙\"\n", condition);
  return source;
}

TEST(Missions, ThoseThatCouldNotBePlayedAreRefused) {
  // The narrower condition comes first here; furniture ahead of furniture/bed is refused below as
  // wider.
  EXPECT_NO_THROW(bakeSource(mission("r2", "level=2", {"deliver of=furniture/bed star=2", "deliver of=furniture"})));

  // The last case is written out in full, since `mission` would supply the Chinese name that it
  // leaves out.
  const std::pair<std::string, std::string> cases[] = {
      {"guide 1 dancing_guide", "unknown guide"},
      {"guide 1 welcome_guide\nguide 1 itemfix_guide", "twice"},
      {"guide 1 welcome_guide level=2 event=item_need_fix", "only rule"},
      {"guide 1 welcome_guide event=sunrise", "unknown event"},
      {"guide 1 welcome_guide\n" + mission("common", "after=1", {"decorate"}), "no listed mission 1"},
      {mission("friend", "event=item_need_fix", {"decorate"}), "only rule of a common"},
      {mission("r99", "", {"decorate"}), "unknown room"},
      {mission("r2", "", {}), "a condition"},
      {mission("r2", "", {"juggle"}), "unknown action"},
      {mission("r2", "", {"decorate", "decorate"}), "only the first"},
      {mission("r2", "", {"takephoto"}), "skipping"},
      {mission("common", "", {"deliver"}), "needs a room"},
      {mission("r2", "", {"deliver of=furniture/bed star=3"}), "nothing in the shop"},
      {mission("r2", "", {"deliver of=furniture", "deliver of=furniture/bed"}), "wider"},
      {mission("r2", "", {"decorate \"No. #1\""}), "cannot hold"},
      {"line r2\n  mission 20 \"A\" coin=1\n    says \"B\" \"乙\"\n    decorate \"C\" \"丙\"", "zh_TW"},
  };
  for (const auto& [source, problem] : cases) {
    EXPECT_THAT([&source = source] { bakeSource(source); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)))
        << source;
  }
}

}  // namespace
}  // namespace velmora::bake
