/*
 * Bakes small models, items, rooms and homes from text and checks the pictures, records and error
 * messages that come out. The fixture supplies a library of models and a cache in a temporary
 * folder, while the refusal tests feed in one faulty source at a time. The last test reads the
 * project's real content instead.
 */
#include <gmock/gmock.h>

#include "catalogue/House.h"
#include "catalogue/Layout.h"
#include "catalogue/Studio.h"
#include "support/Paths.h"
#include "support/TemporaryFolder.h"

namespace velmora::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The tests below count on these numbers: the block measures 2, 3 and 4, so mixed-up axes show;
// the flag fills only x 0 to 1 of its 4; the tile's disc sits astride the edge at x 0.
constexpr std::string_view MODELS = R"(
colours main=FF0000
palette blue main=0000FF
model block 2,3,4
  box 0,0,0 2,3,4 main r=0
model table 4,4,2
  cyl 2,2,0 2 2 main
model print 4,1,3
  box 0,0,0 4,.3,3 main
model flag 4,2,2
  box 0,0,0 1,2,2 main
model tile 2,2,0
  box 0,0,-1 2,2,1 FFFFFF r=0
  cyl 0,1,0 .5 .1 main
model paper 4,16,0
  box 0,0,-1 4,16,1 main r=0
)";
constexpr std::string_view ITEMS = R"(
look blue "Blue" "藍"
category furniture table turns
  item 10 block "Block" "塊" coin=50 small
  item 20 table "Table" "桌" cash=1 carrier
  item 30 print "Print" "畫" coin=20 hangs
)";
constexpr std::string_view ROOMS = R"(
room a "A" "甲" 0,0 12,12
room b "B" "乙" 12,0 12,12 west=4,4
)";

class Modelling : public testing::Test {
 protected:
  Model model(const std::string& name, const std::string& palette = "") const {
    return models.build({name, palette}, {});
  }

  /// The pixel that shows a point of the model.
  static Rgba at(const Photo& photo, const Camera& camera, Vec point) {
    // The projected point and the photo's origin are both scaled to pixels before they are
    // subtracted: a point at 10 in a photo that starts at -48 is read 58 * DENSITY from the left.
    const Vec pixel = camera.project(point) * DENSITY;
    return Image::fromPng(photo.png).pixel(static_cast<int>(pixel.x) - photo.x * DENSITY,
                                           static_cast<int>(pixel.y) - photo.y * DENSITY);
  }

  TemporaryFolder folder;
  Cache cache{folder.path()};
  ModelLibrary models{parseStatements(MODELS, "models")};
};

TEST_F(Modelling, AFullBoxGetsTheAnchorAndSizeOfItsFootprint) {
  const Model block = model("block");
  for (const Camera& camera : {Camera::front(), Camera::back(block.size)}) {
    const Photo photo = Studio(cache).shoot(block, {camera});
    const Image image = Image::fromPng(photo.png);
    // A step along x or y moves 16 sideways and 8 down, and a step up moves 16. So the block
    // reaches 3 * 16 = 48 to the left of its anchor and 4 * 16 = 64 above it, and is (2 + 3) * 16
    // = 80 wide and (2 + 3) * 8 + 64 = 104 high.
    EXPECT_NEAR(-photo.x, 48, 1);
    EXPECT_NEAR(-photo.y, 64, 1);
    EXPECT_NEAR(image.width(), 80 * DENSITY, 2 * DENSITY);
    EXPECT_NEAR(image.height(), 104 * DENSITY, 2 * DENSITY);
    EXPECT_EQ(image.pixel(0, 0).alpha, 0);
  }
}

TEST_F(Modelling, TheBackPictureShowsTheModelTurnedOnItsFootprint) {
  const Model flag = model("flag");
  const Photo front = Studio(cache).shoot(flag, {Camera::front()});
  const Photo back = Studio(cache).shoot(flag, {Camera::back(flag.size)});
  // The flag's box fills x 0 to 1 of 4. Turned half round it fills 3 to 4, three cells further
  // along x, which is 3 * 16 across and 3 * 8 down.
  EXPECT_NEAR(back.x - front.x, 3 * 16, 1);
  EXPECT_NEAR(back.y - front.y, 3 * 8, 1);
}

TEST_F(Modelling, LooksShareARenderButNotTheirColours) {
  Studio studio(cache);
  const Camera camera = Camera::front();
  // The point lies on top of the block. One studio takes both pictures, so a render kept from the
  // red block would show in the second if it carried its colour along.
  EXPECT_GT(at(studio.shoot(model("block"), {camera}), camera, {1, 1, 4}).red, .9);
  EXPECT_GT(at(studio.shoot(model("block", "blue"), {camera}), camera, {1, 1, 4}).blue, .9);
}

TEST_F(Modelling, ARoundCarrierCanBeHitAtTheCornersOfItsTop) {
  const Camera camera = Camera::front();
  const Photo photo = Studio(cache).shootCarrier(model("table"), {camera});
  // The table top is a disc of radius 2 around 2,2. The corners are about 2.8 from there, so only
  // what `shootCarrier` adds can cover them.
  for (const Vec corner : {Vec{0, 0, 2}, Vec{4, 0, 2}, Vec{0, 4, 2}}) EXPECT_GT(at(photo, camera, corner).alpha, 0);
}

TEST_F(Modelling, FloorsWrapRoundAndWallpapersFillBothBlocks) {
  const Image floor = Image::fromPng(Studio(cache).shootTexture(model("tile")).png);
  ASSERT_EQ(floor.width(), 32 * DENSITY);
  // Half of the red disc at x 0 hangs over the left edge and has to return at the right one, where
  // the bare tile is white.
  EXPECT_LT(floor.pixel(floor.width() - 2, floor.height() / 2).green, .4);

  const Image sheet = Image::fromPng(Studio(cache).shootWallpaper(model("paper")).png);
  ASSERT_EQ(std::pair(sheet.width(), sheet.height()), std::pair(80 * DENSITY, 384 * DENSITY));
  const auto alpha = [&](int x, int y) { return sheet.pixel(x * DENSITY, y * DENSITY).alpha; };
  // Points near each other, such as 262 and 270 down the left edge, differ between the two lists,
  // so the outline is checked as well as the filling.
  for (const auto& [x, y] : {std::pair{16, 2}, {0, 262}, {63, 294}, {78, 286}, {16, 298}, {0, 350}, {63, 382}})
    EXPECT_EQ(alpha(x, y), 1) << x << "," << y;
  for (const auto& [x, y] : {std::pair{0, 0}, {79, 20}, {0, 270}, {79, 295}, {0, 360}})
    EXPECT_EQ(alpha(x, y), 0) << x << "," << y;
}

TEST_F(Modelling, AHomeBecomesItemRecordsWithTheWallsThatTheGameWouldRaise) {
  const auto home = parseStatements(R"(
home test
  room a
    put table 2,2
    put block 3,3 east
  room b
    hang print west 8,5
)",
                                    "home");
  const Json data =
      furnish(home.front(), FloorPlan(parseStatements(ROOMS, "rooms")), {parseStatements(ITEMS, "items"), models});

  std::vector<std::string> records;
  for (const Json& item : data.at("items")) {
    const auto cell =
        fmt::format("{},{},{} o{}", item["x"].dump(), item["y"].dump(), item["z"].dump(), item["o"].dump());
    records.push_back(item["gid"].get<std::string>() + " " + item.value("wallData", cell));
  }
  // Order is free but duplicates count, so both 5023 records are needed. The block stands at
  // height 2 because 3,3 lies on the table, which is 2 high. The rooms share one line at x 12,
  // where the opening from 4 to 8 splits the wall in two.
  EXPECT_THAT(records, testing::UnorderedElementsAre("5023 0,0,0 o1", "5023 0,0,0 o1", "20 2,2,0 o1", "10 3,3,2 o0",
                                                     "30 13,8,5 o0", "5001 0|0|12|0|1", "5001 0|0|0|12|1",
                                                     "5022 0|12|12|12|0", "5001 12|0|24|0|1", "5001 12|0|12|4|1",
                                                     "5001 12|8|12|12|1", "5022 12|12|24|12|0", "5022 24|0|24|12|0"));
  EXPECT_EQ(data["user"]["homeValue"], 180 + 5 + 2);
  EXPECT_EQ(data["houses"]["beijing"]["rooms"]["b"]["buildIndex"], 2);
}

TEST(House, RefusesBadContentNamingFileAndEntry) {
  struct Case {
    std::string file, source, entry, problem;
  };
  const std::string models = "models/bad.model", items = "catalogue/bad.items", rooms = "house/bad.rooms",
                    home = "house/bad.home";
  const auto item = [](std::string_view rest) { return fmt::format("category toy toy\n  item 70 {}", rest); };
  const auto inRoom = [](std::string_view things) {
    return fmt::format("home bad\n  room a\n  room b\n    {}", things);
  };
  // The rooms and things are judged together with the good files written beside them. Room c at
  // 8,8 covers 8 to 20 and so overlaps a, which ends at 12; at 0,12 with a width of 8 it touches
  // only 8 of the 12 cells of a's edge. A print hung at 2 spans 2 to 6 and meets the opening that
  // starts at 4.
  const std::vector<Case> cases{
      {models, "model block 1,1,1\n box 0,0,0 1,1,1 main", "line 2", "indent"},
      {items, item(R"(nothing "A" "甲" coin=1)"), "item 70", "unknown model"},
      {items, item(R"(flag "A" coin=1)"), "item 70", "Chinese name is missing"},
      {items, item(R"(flag "A" "甲")"), "item 70", "needs a price"},
      {items, item(R"(flag "A" "甲" coin=1 cash=1)"), "item 70", "needs a price"},
      {items, item(R"(flag "A" "甲" coin=1 looks=green)"), "item 70", "unknown look"},
      {items, item(R"(flag "A" "甲" coin=1 parts=nail*2)"), "item 70", "unknown item \"nail\""},
      {items, item(R"(flag "A" "甲" coin=1 parts=block*2)"), "item 70", "not a part"},
      {items, item(R"(flag "A" "甲" coin=1 levle=2)"), "item 70", "unknown option"},
      {rooms, R"(room c "C" "丙" 0,14 12,12)", "room c", "4-cell grid"},
      {rooms, R"(room c "C" "丙" 8,8 12,12)", "room c", "overlaps a"},
      {rooms, R"(room c "C" "丙" 0,12 8,8)", "room c", "part of an edge"},
      {rooms, R"(room c "C" "丙" 0,12 12,8 west=0,4)", "room c", "leads to no room"},
      {home, inRoom("put table 2,2\n    put table 5,5"), "line 5", "collides with table"},
      {home, inRoom("put table 0,2"), "put table", "outside the room"},
      {home, inRoom("put table:blue 2,2"), "put table", "unknown variant"},
      {home, inRoom("hang print west 2,5"), "hang print", "no wall behind"},
      {home, inRoom("hang print north 2,14"), "hang print", "too high"},
  };
  for (const Case& bad : cases) {
    // A new folder for each case keeps an earlier faulty file from causing the refusal.
    const TemporaryFolder folder;
    writeFile(folder.path() / "models/good.model", MODELS);
    writeFile(folder.path() / "catalogue/good.items", ITEMS);
    writeFile(folder.path() / "house/good.rooms", ROOMS);
    writeFile(folder.path() / bad.file, bad.source);
    Workshop workshop{.content = folder.path(), .cache = Cache(folder.path() / "cache")};
    EXPECT_THAT([&] { bakeHouse(workshop); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr(bad.file), HasSubstr(bad.entry), HasSubstr(bad.problem))))
        << bad.source;
  }
}

TEST(ModelLanguage, RefusesFaultyStatements) {
  const std::pair<std::string, std::string> cases[] = {
      {"box 0,0,0 1,1,1 mauve", "unknown colour"},    {"box 0,0,0 1,1,1 FFFFFF:fur", "unknown finish"},
      {"box 0,0,w 1,1,1 FFFFFF", "unknown variable"}, {"box 0,0 1,1,1 FFFFFF", "3 numbers"},
      {"ball 0,0,0 1-1 FFFFFF", "above 0"},           {"cut ball 0,0,0 1", "nothing before"},
      {"legs 1 2", "unknown shape, part or model"},   {"bad", "uses itself"},
  };
  for (const auto& [line, problem] : cases) {
    // The line becomes the second of the source. The library is made outside the expectation, so
    // the refusal has to come from `build`, where a size such as 1-1 is worked out to 0.
    const ModelLibrary library(parseStatements("model bad 1,1,1\n  " + line, "bad.model"));
    EXPECT_THAT([&] { library.build({"bad"}, {}); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("line 2 (model bad"), HasSubstr(problem))));
  }
}

TEST(ShippedCatalogue, KeepsWhatTheTutorialAndTheLevelsRelyOn) {
  const auto content = paths::project() / "content";
  const Catalogue catalogue(readStatements(content / "catalogue", ".items"),
                            ModelLibrary(readStatements(content / "models", ".model")));
  std::set<std::string> gids;
  std::set<int> levels;
  for (const Product& product : catalogue.products()) {
    gids.insert(product.variants.front().gid);
    if (product.status == Product::Status::Offered) levels.insert(product.level);
    // Only sofas of level 1 or lower are held to the price, delivery time and stars below.
    if (product.subCategory != "sofa" || product.level > 1) continue;
    EXPECT_THAT(product.coin, AllOf(testing::Gt(0), testing::Le(600))) << product.name;
    EXPECT_EQ(product.deliverTime, 60) << product.name;
    EXPECT_LE(product.star, 3) << product.name;
  }
  EXPECT_THAT(gids, testing::IsSupersetOf({"5001", "5022", "5023", "V007"}));
  // Products that are not on offer were left out above, so they cannot fill a gap in the levels.
  for (int level = 1; level <= 30; ++level) EXPECT_TRUE(levels.contains(level)) << level;
  EXPECT_TRUE(std::ranges::any_of(catalogue.products(), [](const Product& product) {
    return product.subCategory == "bed" && !product.parts.empty() && product.level <= 4;
  }));
}

}  // namespace
}  // namespace velmora::bake
