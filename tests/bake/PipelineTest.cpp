/*
 * Bakes whole content folders, small broken ones and the project's own, and checks the errors, the
 * bytes and the files that result. One helper runs the bakers over a single workshop, so the
 * pipeline tests differ only in the content, cache and output folders they hand over. The cache,
 * the notation and the synthesiser are also tried by themselves, without a bake.
 */
#include <gmock/gmock.h>

#include "drawings/Drawings.h"
#include "drawings/Notation.h"
#include "sound/Sounds.h"
#include "sound/Synthesiser.h"
#include "support/Paths.h"
#include "support/TemporaryFolder.h"
#include "tables/Tables.h"
#include "tables/Texts.h"

namespace velmora::bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The bakers share the workshop and its cache, and the output is written last. A ContentError from
// a baker therefore leaves the function before anything is written to out.
void bakeFolder(const fs::path& content, const fs::path& cache, const fs::path& out) {
  Workshop workshop{.content = content, .cache = Cache(cache)};
  bakeDrawings(workshop);
  bakeSounds(workshop);
  bakeTexts(workshop);
  bakeTables(workshop);
  workshop.output.write(out);
}

TEST(Pipeline, RefusesBadContentNamingFileAndEntry) {
  struct Case {
    std::string file, source, entry, problem;
  };
  const auto symbol = [](std::string_view attributes, std::string_view body = "") {
    return fmt::format(R"(<svg><symbol id="Bad" width="20" height="20" {}>{}</symbol></svg>)", attributes, body);
  };
  // Ranges are checked in more than one way. In instantDeliver, 61 after 60 is already a gap,
  // though no whole number is missing; in homeCareAppear, 1 to 4 and 6 to 9 leave out 5. The
  // instantBuildRoom row has no hole of its own, but it stops at 60 while openRooms names 99.
  const std::vector<Case> cases{
      {"texts/a.json", R"({"shop": {"buy": ["Buy"]}})", "shop/buy", "no text in zh_TW"},
      {"texts/a.json", R"({"shop": {"buy": ["Buy {0}", "買{1}"]}})", "shop/buy", "placeholders"},
      {"texts/a.json", R"({"shop": {"buy": ["a", "b"], "buy": ["c", "d"]}})", "buy", "twice"},
      {"texts/a.json", R"({"global": {"0": ["a", "b"]}})", "global/0", "digits"},
      {"drawings/a.svg", symbol(R"(data-grid="20 5 1 1")"), "Bad", "smaller than its slice grid"},
      {"drawings/a.svg", symbol(R"(data-frames="1" data-plays="loop")"), "Bad", "two frames"},
      {"drawings/a.svg", symbol(R"(data-looks="shiny")"), "Bad", "unknown look"},
      {"drawings/a.svg", symbol("", R"(<use href="#nothing"/>)"), "Bad", "unknown part"},
      {"drawings/a.svg", symbol("", "<text>Sale|</text>"), "Bad", "lacks one language"},
      {"tables/a.json", R"({"configMap": {"instantDeliver": [[0, 60, 1], [61, 90, 2]]}})", "instantDeliver", "gap"},
      {"tables/a.json", R"({"configMap": {"homeCareAppear": [[1, 4, 1, 1], [6, 9, 1, 1]]}})", "homeCareAppear", "gap"},
      {"tables/a.json", R"({"configMap": {"openRooms": [[1, 9, 2, 0, 99]], "instantBuildRoom": [[0, 60, 1]]}})",
       "instantBuildRoom", "gap between 60 and 99"},
      {"tables/a.json", R"({"userLevels": {"1": {"exp": 5}, "3": {"exp": 9}}})", "userLevels", "level 2"},
      {"sound/a.json", R"({"scores": {"DING": {"tempo": 60, "voices": [{"instrument": "tuba"}]}}})", "DING", "tuba"},
  };
  for (const Case& bad : cases) {
    // A new folder for each case keeps the bad file and the cache records of one case out of the
    // next.
    const TemporaryFolder folder;
    writeFile(folder.path() / bad.file, bad.source);
    EXPECT_THAT([&] { bakeFolder(folder.path(), folder.path() / "cache", folder.path() / "out"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr(bad.file), HasSubstr(bad.entry), HasSubstr(bad.problem))))
        << bad.source;
  }
}

TEST(Pipeline, BakesEqualBytesAndLeavesUnchangedFilesAlone) {
  const TemporaryFolder folder;
  const fs::path content = paths::project() / "content", first = folder.path() / "a", second = folder.path() / "b";
  // Each bake has its own cache. With a shared one, the second bake could return the records of
  // the first, and equal bytes would prove nothing.
  bakeFolder(content, folder.path() / "cache-a", first);
  bakeFolder(content, folder.path() / "cache-b", second);
  const auto bundles = listFiles(first / "asset", ".bundle");
  // The loops below would pass on an empty list, so the number is asserted first. It must change
  // when the content bakes into more or fewer bundles.
  ASSERT_EQ(bundles.size(), 16U);
  for (const auto& bundle : bundles) {
    EXPECT_TRUE(readFile(bundle) == readFile(second / "asset" / bundle.filename())) << bundle;
    // The clock's epoch serves as a mark: writing the file again, even with equal bytes, would
    // replace it with the present time.
    fs::last_write_time(bundle, fs::file_time_type{});
  }

  bakeFolder(content, folder.path() / "cache-a", first);
  for (const auto& bundle : bundles) EXPECT_TRUE(fs::last_write_time(bundle) == fs::file_time_type{}) << bundle;
}

TEST(Pipeline, CacheMakesAgainOnlyForAnotherSourceOrVersionOrADamagedRecord) {
  const TemporaryFolder folder;
  const Cache cache(folder.path());
  int made = 0;
  // The facts hold the number of the call that made them, so each fetch shows whether it came from
  // the cache or was made anew.
  const auto make = [&] { return Baked{.files = {"one\n", "two"}, .facts = ++made}; };
  cache.fetch({"thing", 1}, "a", make);
  EXPECT_THAT(cache.fetch({"thing", 1}, "a", make).files, testing::ElementsAre("one\n", "two"));
  EXPECT_EQ(cache.fetch({"thing", 1}, "b", make).facts, 2);
  EXPECT_EQ(cache.fetch({"thing", 2}, "a", make).facts, 3);
  // One byte off the end is enough to make a record damaged. The entry is then made a fourth time
  // instead of being returned as 3.
  for (const auto& record : listFiles(folder.path(), "")) fs::resize_file(record, fs::file_size(record) - 1);
  EXPECT_EQ(cache.fetch({"thing", 2}, "a", make).facts, 4);
}

TEST(Pipeline, NotationReckonsAndInterpolates) {
  // With w as 30, 30 / 2 - 4 gives 11.
  EXPECT_EQ(fillArguments("{tone} {w/2-4}", {{"tone", "teal"}, {"w", "30"}}), "teal 11");
  // Three keyframes make two equal stretches. 0.75 lies halfway through the second, between 4 and
  // 2, which gives 3; at 1 the last keyframe itself is the result.
  EXPECT_EQ(fillKeyframes("scale([0;4;2])", 0.75), "scale(3.000)");
  EXPECT_EQ(fillKeyframes("[0;4;2]", 1), "2.000");
}

TEST(Pipeline, SoundsKeepHeadroomAndTheMusicLoopsWithoutASeam) {
  const fs::path folder = paths::project() / "content" / "sound";
  const Json instruments = readJson(folder / "instruments.json")["instruments"];
  const Json effects = readJson(folder / "effects.json")["scores"];
  const auto peakOf = [](const auto& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
  };
  for (const auto& [name, score] : effects.items()) {
    const auto samples = synthesise(score, instruments);
    EXPECT_THAT(peakOf(samples), AllOf(testing::Gt(0.1F), testing::Lt(0.707F))) << name;
    // A sound that stopped far from zero would end with an audible click.
    EXPECT_NEAR(samples.back(), 0, 0.002) << name;
  }

  const auto music = synthesise(readJson(folder / "music.json")["scores"]["BG_MUSIC"], instruments);
  EXPECT_GE(std::ssize(music), 45 * SAMPLE_RATE);
  EXPECT_LT(peakOf(music), 0.707F);
  // The last two samples are carried on in a straight line to predict the next one: 0.10 and 0.12
  // would predict 0.14. The first sample has to lie close to that.
  EXPECT_NEAR(music.front(), 2 * music.back() - music[music.size() - 2], 0.002) << "the wave goes on across the seam";
  // A fade to silence at both ends would also pass the check above, so the last twentieth of a
  // second must still be heard.
  EXPECT_GT(peakOf(std::vector(music.end() - SAMPLE_RATE / 20, music.end())), 0.01F) << "no silence before the seam";
}

}  // namespace
}  // namespace velmora::bake
