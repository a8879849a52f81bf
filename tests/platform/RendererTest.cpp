#include <numbers>
#include <ranges>
#include <thread>

#include <gmock/gmock.h>

#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Renderer.h"
#include "platform/iso/IsoView.h"
#include "support/Driver.h"

namespace velmora {
namespace {

constexpr Argb RED = 0xFFFF0000;
constexpr Argb BLUE = 0xFF0000FF;

Ref<Picture> plain(int width, int height, Argb color) {
  auto picture = make<Picture>(width, height);
  picture->fill(color);
  return picture;
}

/// Every pixel different, some of them see-through, so that a sample taken from the wrong pixel shows.
Ref<Picture> dappled(int width, int height, Random& random) {
  auto picture = make<Picture>(width, height, 1);
  for (std::uint32_t& pixel : picture->editStoredPixels()) {
    pixel = premultiply((random.below(3) == 0 ? 0x80000000 : 0xFF000000) | random.below(0x1000000));
  }
  return picture;
}

struct RendererTest : testing::Test, Driver {
  RendererTest() {
    options.width = 320;
    options.height = 240;
    start();
  }

  Rgb anyColor() { return random.below(0x1000000); }

  void addAnything(Sprite& parent) {
    const Rect box{0, 0, 5.0 + random.below(60), 5.0 + random.below(60)};
    switch (random.below(5)) {
      case 0:
        return parent.addNew<Bitmap>(plain(30, 20, 0xC0000000 | anyColor()).get())->setX(box.width);
      case 1:
        return parent.addNew<TextField>()->setMarkup("Hello <b>世界</b>");
      case 2:
        return parent.addNew<Sprite>()->graphics().drawRect(box, Fill{.color = anyColor(), .alpha = 0.7});
      case 3:
        return parent.addNew<Sprite>()->graphics().drawRect(box, Fill{.pattern = dappled(7, 5, random)});
      default:
        return parent.addNew<Sprite>()->graphics().drawEllipse(box, Fill{anyColor()}, Stroke{.width = 3});
    }
  }

  void changeAnything(DisplayObject& object) {
    switch (random.below(14)) {
      case 0:
        return object.setScale(random.next() * 3 - 1, random.next() + 0.3);
      case 1:
        return object.setRotation(random.below(3) * 25);
      case 2:
        return object.setAlpha(random.next());
      case 3:
        return object.setVisible(random.below(8) > 0);
      case 4:
        return object.setFilters({GlowFilter{.color = anyColor()}, DropShadowFilter()});
      case 5:
        return object.setColorTransform({.redOffset = -80});
      case 6:
        return object.setMask(Mask{{0, 0, 150, 120}, random.below(2) * 20.0});
      case 7:
        return object.parent()->setChildIndex(&object, random.below(20));
      case 8:
        return object.removeFromParent();
      case 9:
        return object.setBackdrop(!object.backdrop());
      default:
        return object.moveTo(random.next() * 200 - 20, random.next() * 150 - 20);
    }
  }

  Random random{7};
};

TEST_F(RendererTest, RepaintingOnlyTheDamageGivesTheSamePixelsAsAFullRepaint) {
  for (int round = 0; round < 300; ++round) {
    act([&] {
      const auto parents = findAll<Sprite>();
      addAnything(random.below(2) == 0 ? stage() : *parents[random.below(std::ssize(parents))]);
      for (int count = 0; count < 3 && shown().size() > 1; ++count) {
        changeAnything(*shown()[random.below(std::ssize(shown()) - 1)]);
      }
    });
    const auto patched = screen();
    Renderer fresh(stage(), options.width, options.height);
    fresh.render();
    ASSERT_TRUE(std::ranges::equal(patched->storedPixels(), fresh.frame().storedPixels())) << "round " << round;
  }
}

// A world kept as a backdrop is panned and zoomed under a layer whose panels slide, while now and then something in
// either changes or the world is hidden. A full repaint here draws everything in one pass, without a backdrop. It is
// played in a window of the stage's size, in a wider one that shows the stage between bars, and in a view whose zoom
// goes on, so that its pictures and turned patterns are drawn as drafts.
TEST_F(RendererTest, PanningAndZoomingABackdropUnderSlidingPanelsGiveTheSamePixelsAsAFullRepaint) {
  for (const auto& [width, height, drafts] : {std::tuple{320, 240, false}, {400, 240, false}, {320, 240, true}}) {
    // A lambda may not take in a name that a structured binding gives.
    const bool drafting = drafts;
    stage().removeChildren();
    Renderer watched(stage(), width, height);
    Ref<IsoView> view = drafts ? stage().addNew<IsoView>(options.width, options.height) : nullptr;
    auto world = drafts ? view->backgroundLayer()->addNew<Sprite>() : stage().addNew<Sprite>();
    DisplayObject& kept = drafts ? static_cast<DisplayObject&>(*view) : *world;
    kept.setBackdrop(true);
    for (int count = 0; count < 60; ++count) addAnything(*world);
    for (const auto& child : world->children()) {
      child->moveTo(random.next() * 600 - 150, random.next() * 450 - 100);
      if (drafts && random.below(2) == 0) child->setRotation(45);
    }
    auto layer = stage().addNew<Sprite>();
    for (int count = 0; count < 4; ++count) addAnything(*layer);
    for (int round = 0; round < 160; ++round) {
      act([&] {
        const int way = random.below(12);
        if (way < 6) {
          world->moveBy(random.below(61) - 30, random.below(41) - 20);
        } else if (way < 8) {
          world->moveBy(random.next() * 9 - 4.5, random.next() * 9 - 4.5);
        } else if (way < 9 || (drafting && way < 10)) {
          const double factor = 0.9 + random.next() * 0.2;
          drafting ? view->setZoom(view->zoom() * factor) : world->setScale(world->scaleX() * factor);
        } else if (way < 11) {
          layer->childAt(random.below(layer->numChildren()))->moveBy(random.below(41) - 20, random.below(31) - 15);
        } else {
          world->setVisible(!world->visible());
        }
        if (random.below(3) == 0) changeAnything(*world->childAt(random.below(world->numChildren())));
      });
      watched.render();
      kept.setBackdrop(false);
      Renderer fresh(stage(), width, height);
      fresh.render();
      kept.setBackdrop(true);
      ASSERT_TRUE(std::ranges::equal(watched.frame().storedPixels(), fresh.frame().storedPixels()))
          << width << " x " << height << (drafts ? ", drafts" : "") << ", round " << round;
    }
  }
}

TEST_F(RendererTest, APannedFrameChangesAsAWholeAndAMovedButtonOnlyWhereItWasAndIs) {
  Renderer renderer(stage(), options.width, options.height);
  auto world = stage().addNew<Sprite>();
  world->setBackdrop(true);
  for (int count = 0; count < 40; ++count)
    world->addNew<Bitmap>(plain(30, 20, RED).get())->moveTo(count * 8, count * 5);
  auto button = stage().addNew<Bitmap>(plain(20, 20, BLUE).get());
  renderer.render();
  world->moveBy(-6, 0);
  EXPECT_THAT(renderer.render(), testing::ElementsAre(PixelRect{0, 0, 320, 240}));
  EXPECT_EQ(renderer.frame().pixel(10, 10), BLUE);
  EXPECT_NE(renderer.frame().pixel(315, 230), RED);
  button->setX(100);
  EXPECT_THAT(renderer.render(), testing::UnorderedElementsAre(PixelRect{0, 0, 20, 20}, PixelRect{100, 0, 20, 20}));
}

TEST_F(RendererTest, PaintsOnlyWhereSomethingChanged) {
  Renderer renderer(stage(), options.width, options.height);
  stage().addNew<Bitmap>(plain(300, 200, BLUE).get());
  auto mover = stage().addNew<Bitmap>(plain(10, 10, RED).get());
  renderer.render();
  EXPECT_TRUE(renderer.render().empty());
  mover->setX(5);
  EXPECT_THAT(renderer.render(), testing::ElementsAre(PixelRect{0, 0, 15, 10}));
}

TEST_F(RendererTest, ALargerWindowShowsTheStageScaledBetweenBars) {
  stage().addNew<Bitmap>(plain(1000, 1000, RED).get());
  Renderer renderer(stage(), 800, 480);
  renderer.render();
  EXPECT_NE(renderer.frame().pixel(79, 240), RED);
  EXPECT_EQ(renderer.frame().pixel(80, 240), RED);
  EXPECT_EQ(renderer.toStage({400, 240}), (Point{160, 120}));
}

TEST_F(RendererTest, TintsFiltersAndRoundMasksShowInThePixels) {
  auto bitmap = stage().addNew<Bitmap>(plain(40, 40, RED).get());
  bitmap->moveTo(20, 20);
  bitmap->setColorTransform({.redMultiplier = 0.5, .blueOffset = 16});
  EXPECT_EQ(screen()->pixel(30, 30), 0xFF7F0010);
  bitmap->setColorTransform({});
  bitmap->setFilters({GlowFilter{.color = 0x0000FF, .blur = 4, .strength = 10}});
  EXPECT_EQ(screen()->pixel(19, 30), BLUE);
  EXPECT_EQ(screen()->pixel(20, 30), RED);
  bitmap->setFilters({ColorMatrixFilter{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}}});
  bitmap->setMask(Mask{{20, 20, 40, 40}, 20});
  EXPECT_EQ(screen()->pixel(40, 40), BLUE);
  EXPECT_EQ(screen()->pixel(21, 21), screen()->pixel(0, 0));
}

TEST_F(RendererTest, PicturesSpeakLogicalPixelsWhateverTheirDensity) {
  const auto picture = make<Picture>(20, 10);
  picture->draw(*make<Bitmap>(plain(4, 2, RED).get()), Matrix::translation(3, 5));
  EXPECT_EQ(picture->visibleBounds(), (PixelRect{3, 5, 4, 2}));
  EXPECT_EQ(picture->mirrored()->visibleBounds(), (PixelRect{13, 5, 4, 2}));
  EXPECT_EQ(picture->crop({5, 0, 30, 30})->visibleBounds(), (PixelRect{0, 5, 2, 2}));
  picture->copyPixels(*picture, {3, 5, 1, 1}, {10, 0, 10, 3});
  EXPECT_EQ(picture->pixel(19, 2), RED);

  std::string png = picture->encodePng();
  EXPECT_TRUE(std::ranges::equal(Picture::decode(png, 2)->storedPixels(), picture->storedPixels()));
  EXPECT_FALSE(Picture::decode(png.substr(0, 40)));
  EXPECT_FALSE(Picture::decode("GIF89a"));
  png[17] = '\x7F';  // The header now claims millions of columns.
  EXPECT_FALSE(Picture::decode(png));
}

// Each picture is of one colour, so that one unpacked again can be told from a wrong or an empty one. Half of them
// keep their bytes, and half read them again from where they lie.
TEST_F(RendererTest, PicturesBeyondTheUnpackedBudgetAreAllShownAndReadAgainWithinIt) {
  constexpr int SIDE = 1024;
  constexpr int COUNT = 20;
  constexpr double SHOWN = 16;
  static_assert(COUNT * SIDE * SIDE > Picture::UNPACKED_BUDGET * 2);
  Sprite& row = *stage().addNew<Sprite>();
  std::vector<std::pair<Ref<Picture>, Argb>> pictures;
  int reads = 0;
  for (int index = 0; index < COUNT; ++index) {
    const Argb color = 0xFF000000 | anyColor();
    std::string png = plain(SIDE, SIDE, color)->encodePng();
    pictures.emplace_back(index % 2 == 0 ? Picture::packed(std::move(png), 1)
                                         : Picture::packed(png, 1,
                                                           [png, &reads] {
                                                             ++reads;
                                                             return png;
                                                           }),
                          color);
    auto bitmap = row.addNew<Bitmap>(pictures.back().first.get());
    bitmap->setScale(SHOWN / SIDE);
    bitmap->moveTo(SHOWN * index, 0);
  }
  Renderer renderer(stage(), options.width, options.height);
  renderer.render();
  EXPECT_LE(Picture::unpackedPixels(), Picture::UNPACKED_BUDGET * 3 / 2);
  for (int index = 0; index < COUNT; ++index) {
    const auto& [picture, color] = pictures[index];
    EXPECT_EQ(renderer.frame().pixel(static_cast<int>(SHOWN * index + SHOWN / 2), SHOWN / 2), color) << index;
    EXPECT_EQ(picture->pixel(SIDE / 2, SIDE / 2), color) << index;
    EXPECT_LE(Picture::unpackedPixels(), Picture::UNPACKED_BUDGET * 3 / 2);
  }
  EXPECT_GT(reads, COUNT / 2);
}

// A picture about to be shown makes room among those that have been shown, and keeps it while they come and go.
TEST_F(RendererTest, APictureUnpackedAheadOfItsShowingIsKeptWithinTheBudgetUntilItIsRead) {
  constexpr int SIDE = 1024;
  constexpr int FIRST = 2;
  constexpr int COUNT = 15;
  // The second drawing alone needs more than the budget allows within a drawing.
  static_assert((COUNT - FIRST) * SIDE * SIDE > Picture::UNPACKED_BUDGET * 3 / 2);
  Sprite& row = *stage().addNew<Sprite>();
  for (int index = 0; index < COUNT; ++index) {
    auto bitmap = row.addNew<Bitmap>(Picture::packed(plain(SIDE, SIDE, 0xFF000000 | anyColor())->encodePng(), 1).get());
    bitmap->setScale(1.0 / SIDE);
    bitmap->setVisible(index < FIRST);
  }
  Renderer renderer(stage(), options.width, options.height);
  renderer.render();

  const std::string png = plain(SIDE, SIDE, BLUE)->encodePng();
  int reads = 0;
  const auto soon = Picture::packed(png, 1, [&] {
    ++reads;
    return std::string(png);
  });
  const std::size_t before = Picture::unpackedPixels();
  soon->unpackAhead();
  EXPECT_EQ(reads, 1);
  // Until the other thread is done.
  for (int wait = 0; wait < 5000 && Picture::unpackedPixels() < before + SIDE * SIDE; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_LE(Picture::unpackedPixels(), Picture::UNPACKED_BUDGET);
  for (const auto& bitmap : row.children()) bitmap->setVisible(!bitmap->visible());
  renderer.render();
  EXPECT_LE(Picture::unpackedPixels(), Picture::UNPACKED_BUDGET * 3 / 2);
  EXPECT_EQ(soon->pixel(SIDE / 2, SIDE / 2), BLUE);
  EXPECT_EQ(reads, 1);
}

// A draft samples a turned floor at its nearest pixels, straight into the frame; where the rested picture shows a
// block of the pattern in its own colour, the draft shows the same block.
TEST_F(RendererTest, ADraftShowsATurnedPatternWhereTheRestedPictureShowsIt) {
  constexpr int BLOCK = 32;
  constexpr std::array<Argb, 4> COLORS{RED, BLUE, 0xFF00C000, 0xFFF0E000};
  auto pattern = make<Picture>(2 * BLOCK, 2 * BLOCK, 1);
  for (int y = 0; y < 2 * BLOCK; ++y) {
    for (int x = 0; x < 2 * BLOCK; ++x) {
      pattern->editStoredPixels()[y * 2 * BLOCK + x] = premultiply(COLORS[y / BLOCK * 2 + x / BLOCK]);
    }
  }
  auto view = stage().addNew<IsoView>(options.width, options.height);
  auto floor = view->backgroundLayer()->addNew<Sprite>();
  floor->graphics().drawRect({-100, -20, 230, 150}, Fill{.pattern = pattern});
  floor->setRotation(30);
  Renderer renderer(stage(), options.width, options.height);
  renderer.render();
  act([&] { view->setZoom(1.1); });
  renderer.render();
  act([&] { view->setZoom(1.3); });
  renderer.render();
  ASSERT_FALSE(view->zoomHasRested());
  const auto draft = renderer.frame().copy();
  advanceMs(200);
  renderer.render();

  int inBlocks = 0;
  int same = 0;
  for (int y = 0; y < options.height; ++y) {
    for (int x = 0; x < options.width; ++x) {
      const Argb rested = renderer.frame().pixel(x, y);
      if (std::ranges::find(COLORS, rested) == COLORS.end()) continue;
      ++inBlocks;
      same += draft->pixel(x, y) == rested;
    }
  }
  EXPECT_GT(inBlocks, options.width * options.height / 4);
  EXPECT_GT(same, inBlocks * 97 / 100);
}

// A floor is a patterned box, turned and flattened. Its pattern repeats along the screen's rows and columns, so the
// rested floor shows a tile laid out that way; it shows what Cairo shows sampling the turned pattern, as it does for
// any other figure. Past the corners the two tell apart only by the roundness of the outline's joins. At these zooms
// the pattern repeats after whole pixels; flattened a little more than half, it repeats a few hundredths of a pixel
// short of them, and the tile is stretched to them.
TEST_F(RendererTest, ATurnedFloorShowsWhatCairoShowsSamplingItsPatternTurned) {
  constexpr int WIDTH = 64;
  constexpr int HEIGHT = 32;
  constexpr int DENSITY = 2;
  auto pattern = make<Picture>(WIDTH, HEIGHT, DENSITY);
  const auto wave = [](int at, int period, double phase) {
    return static_cast<std::uint32_t>(std::lround(127.5 + 110 * std::sin(2 * std::numbers::pi * at / period + phase)));
  };
  auto stored = pattern->editStoredPixels();
  for (int y = 0; y < HEIGHT * DENSITY; ++y) {
    for (int x = 0; x < WIDTH * DENSITY; ++x) {
      stored[y * WIDTH * DENSITY + x] =
          0xFF000000 | wave(x, WIDTH * DENSITY, 0) << 16 | wave(y, HEIGHT, 1) << 8 | wave(x + y, HEIGHT, 2);
    }
  }
  auto view = stage().addNew<IsoView>(options.width, options.height);
  auto floor = view->backgroundLayer()->addNew<Sprite>();
  auto fromAbove = floor->addNew<Sprite>();
  fromAbove->setRotation(45);
  const Rect box{-70, -90, 150, 190};
  const std::array corners{box.topLeft(), Point{box.right(), box.y}, Point{box.right(), box.bottom()},
                           Point{box.x, box.bottom()}};
  const auto show = [&](bool asBox) {
    act([&] {
      fromAbove->graphics().clear();
      if (asBox) {
        fromAbove->graphics().drawRect(box, Fill{.pattern = pattern});
      } else {
        fromAbove->graphics().drawPolygon({corners.begin(), corners.end()}, Fill{.pattern = pattern});
      }
    });
    Renderer renderer(stage(), options.width, options.height);
    renderer.render();
    return renderer.frame().copy();
  };

  for (const double flattening : {1.0, 0.9993}) {
    for (const double zoom : {0.5, 0.75, 1.0, 1.25}) {
      act([&] {
        floor->setScale(std::numbers::sqrt2, std::numbers::sqrt2 / 2 * flattening);
        view->setZoom(zoom);
      });
      advanceMs(200);
      const auto upright = show(true);
      const auto turned = show(false);
      int compared = 0;
      double difference = 0;
      for (int y = 0; y < options.height; ++y) {
        for (int x = 0; x < options.width; ++x) {
          const bool nearCorner = std::ranges::any_of(corners, [&](Point corner) {
            const Point shown = fromAbove->localToGlobal(corner);
            return std::hypot(shown.x - x - 0.5, shown.y - y - 0.5) < 3;
          });
          if (nearCorner) continue;
          ++compared;
          for (int shift = 0; shift < 32; shift += 8) {
            const int apart =
                std::abs(int(upright->pixel(x, y) >> shift & 0xFF) - int(turned->pixel(x, y) >> shift & 0xFF));
            ASSERT_LE(apart, 16) << "flattening " << flattening << ", zoom " << zoom << ", at " << x << ", " << y;
            difference += apart;
          }
        }
      }
      EXPECT_GT(compared, options.width * options.height * 9 / 10);
      EXPECT_LT(difference / compared / 4, 0.5) << "flattening " << flattening << ", zoom " << zoom;
    }
  }
}

// A zoom from rest, as by a notch of the wheel, is drawn smoothly at once, and needs nothing more once it rests. A zoom
// that goes on is drawn as a draft and smoothly once it rests, while something else changes in every frame. The
// pictures need more than the budget keeps between drawings, and less than a drawing may take; they are read once for
// the draft and the smooth picture, and let go of afterwards.
TEST_F(RendererTest, AZoomReadsItsPicturesOnceForTheDraftAndTheRestedPicture) {
  constexpr int SIDE = 1024;
  constexpr int COUNT = 10;
  static_assert(COUNT * SIDE * SIDE > Picture::UNPACKED_BUDGET);
  static_assert(COUNT * SIDE * SIDE < Picture::UNPACKED_BUDGET * 3 / 2);
  auto view = stage().addNew<IsoView>(options.width, options.height);
  view->setBackdrop(true);
  int reads = 0;
  for (int index = 0; index < COUNT; ++index) {
    const std::string png = plain(SIDE / Picture::SHARP, SIDE / Picture::SHARP, 0xFF000000 | anyColor())->encodePng();
    auto bitmap = view->backgroundLayer()->addNew<Bitmap>(Picture::packed(png, 1, [png, &reads] {
                                                            ++reads;
                                                            return std::string(png);
                                                          }).get());
    // Large enough that the smooth picture is sampled from the picture itself, not from a halved copy.
    bitmap->setScale(0.6);
    bitmap->moveTo(-150 + 8 * index, -100);
  }
  auto mover = stage().addNew<Bitmap>(plain(4, 4, RED).get());
  Renderer renderer(stage(), options.width, options.height);
  renderer.render();

  act([&] { view->setZoom(1.2); });
  EXPECT_FALSE(renderer.render().empty());
  advanceMs(200);
  ASSERT_TRUE(view->zoomHasRested());
  EXPECT_TRUE(renderer.render().empty());

  act([&] { view->setZoom(1.4); });
  renderer.render();
  act([&] { view->setZoom(1.5); });
  renderer.render();
  const int drafted = reads;
  for (int frame = 0; !view->zoomHasRested(); ++frame) {
    act([&] { mover->setX(frame); });
    frames(1);
    renderer.render();
  }
  EXPECT_EQ(reads, drafted);
  EXPECT_LE(Picture::unpackedPixels(), Picture::UNPACKED_BUDGET * 3 / 2);
  act([&] { mover->setX(0); });
  renderer.render();
  EXPECT_LE(Picture::unpackedPixels(), Picture::UNPACKED_BUDGET);
  view->setBackdrop(false);
  Renderer fresh(stage(), options.width, options.height);
  fresh.render();
  EXPECT_TRUE(std::ranges::equal(renderer.frame().storedPixels(), fresh.frame().storedPixels()));
}

TEST_F(RendererTest, PicturesUnpackedAheadAreTheSameAsOnFirstUseAndOnlyAsManyAsTheBudgetHolds) {
  constexpr int SIDE = 512;
  constexpr int COUNT = 40;
  static_assert(COUNT * SIDE * SIDE > Picture::UNPACKED_BUDGET);
  std::vector<std::pair<Ref<Picture>, Argb>> pictures;
  for (int index = 0; index < COUNT; ++index) {
    const Argb color = 0xFF000000 | anyColor();
    pictures.emplace_back(Picture::packed(plain(SIDE, SIDE, color)->encodePng(), 2), color);
    pictures.back().first->unpackSoon();
    EXPECT_LE(Picture::unpackedPixels(), Picture::UNPACKED_BUDGET);
  }
  for (const auto& [picture, color] : pictures) EXPECT_EQ(picture->pixel(SIDE / 4, SIDE / 4), color);
}

}  // namespace
}  // namespace velmora
