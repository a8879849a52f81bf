/*
 * Times parts of the display layer on made-up content: a field of sprites that pans, has one
 * sprite moving or stands still, the depth sort of boxes, and the wrapping of a paragraph. The
 * panning, moving and sorting rows hand their turn and its yardsticks to compare and use manual
 * time with a fixed number of turns. The others run the library's own timed loop. Content is
 * random from a fixed seed, so that each run measures the same thing.
 */
#include <cmath>

#include "bench/PlainBlits.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/TextLayout.h"
#include "platform/iso/IsoView.h"
#include "support/Driver.h"

namespace velmora {
namespace {

/// A thousand zoomed sprites of twenty kinds, all on screen.
class SpriteField : public Driver {
 public:
  // The scene is rendered and a second is skipped before the renderer is made, so that the setting
  // up stays out of the frames measured later.
  SpriteField() {
    start();
    view = stage().addNew<IsoView>(options.width, options.height).get();
    view->setZoom(0.9);
    Random random(1);
    std::vector<Ref<Picture>> pictures(20);
    for (auto& picture : pictures) picture = disc(random.below(0x1000000));
    for (int count = 0; count < 1000; ++count) {
      // Twenty pictures in turn for a thousand sprites, so each picture is shared by fifty.
      const auto sprite = make<IsoSprite>(make<Bitmap>(pictures[count % pictures.size()].get()).get());
      // The points are chosen on the screen and then taken back to the scene's coordinates, which
      // spreads the sprites over a rectangle of the view.
      sprite->setIsoPosition(unproject({random.next() * 1350 - 700, random.next() * 730 - 400}));
      view->scene()->add(sprite.get());
    }
    view->scene()->render();
    skipSeconds(1);
    renderer = std::make_unique<Renderer>(stage(), options.width, options.height);
  }

  // The step changes sign at each call, so the view is back where it was after two frames and the
  // field does not drift away.
  void panFrame() {
    view->panBy({std::exchange(step, -step), 0});
    renderer->render();
  }

  void moveFrame() {
    view->scene()->childAt(500)->moveBy(std::exchange(step, -step), 0);
    renderer->render();
  }

  std::unique_ptr<Renderer> renderer;

 private:
  static Ref<Picture> disc(Rgb color) {
    const auto shape = make<Shape>();
    shape->graphics().drawEllipse({0, 0, 64, 64}, Fill{color});
    auto picture = make<Picture>(64, 64);
    picture->draw(*shape);
    return picture;
  }

  IsoView* view = nullptr;
  double step = 3.3;
};

// The yardsticks read the stage while this list is built, before the first pan.
void panning(benchmark::State& state) {
  SpriteField field;
  compare(state, [&] { field.panFrame(); },
          {plainCairoBlits(field.stage()), sdlPreScaled(field.stage()), sdlScaling(field.stage()),
           frameShift(field.stage())});
}

void oneSpriteMoving(benchmark::State& state) {
  SpriteField field;
  compare(state, [&] { field.moveFrame(); }, {{"full frame", [&] { field.panFrame(); }}});
}

void unchangedFrame(benchmark::State& state) {
  SpriteField field;
  // The first paint of everything is done before the timing begins.
  field.renderer->render();
  std::size_t areas = 0;
  // Adds up the areas of all turns, so a count of 0 means that no unchanged frame painted
  // anything.
  for ([[maybe_unused]] const auto iteration : state) areas += field.renderer->render().size();
  state.counters["areas painted"] = static_cast<double>(areas);
}

std::vector<IsoBox> scatteredBoxes(int count) {
  Random random(1);
  // The side grows with the square root of the count, which keeps the crowding equal: about 4,048
  // for 4,000 boxes and 2,024 for 1,000, one box to each 64 by 64 either way.
  const double side = std::sqrt(count) * 64;
  std::vector<IsoBox> boxes(count);
  for (auto& [min, max] : boxes) {
    min = {random.next() * side, random.next() * side, 0};
    max = {min.x + 16 + random.below(48), min.y + 16 + random.below(48), 16.0 + random.below(112)};
  }
  return boxes;
}

// Four times the boxes: a ratio near 4 speaks for a sort that grows in step with the count, one
// near 16 for a quadratic one.
void sorting4000Boxes(benchmark::State& state) {
  const auto many = scatteredBoxes(4000);
  const auto few = scatteredBoxes(1000);
  compare(state, [&] { depthSort(many); }, {{"1,000 boxes", [&] { depthSort(few); }}});
}

BENCHMARK(panning)->Name("sprites/panning")->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(oneSpriteMoving)->Name("sprites/one moving")->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(unchangedFrame)->Name("sprites/unchanged frame");
BENCHMARK(sorting4000Boxes)
    ->Name("sorting/4,000 boxes")
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

/// A popup's paragraph, shaped and broken into lines as a text field does whenever its text changes.
void wrapping(benchmark::State& state, const char* text) {
  Driver driver;
  driver.start();
  const TextFormat format{.font = "Quicksand", .size = 18};
  TextLayout layout;
  // The styled text is built again in each turn, so its cost is part of the figure.
  for ([[maybe_unused]] const auto iteration : state) layout.set(StyledText::fromPlain(text, format), format, 400);
}

BENCHMARK_CAPTURE(wrapping, English,
                  "Your VIP membership ends in a few days. Renew it to keep all your perks: a tenth off every coin "
                  "price in the shop, the best-paid jobs, and half as much again from daily rewards and visits.")
    ->Name("text/wrapping a paragraph, English");
// Chinese is written almost without spaces, so the lines have to break between characters.
BENCHMARK_CAPTURE(wrapping, Chinese,
                  "你的 VIP 會員即將到期，續約就能繼續享有所有禮遇：商店的金幣商品一律九折，可以接下報酬最好的 VIP "
                  "工作，每日獎勵與拜訪好友的獎勵多 50%，好友上限從 30 位增加到 60 位。")
    ->Name("text/wrapping a paragraph, Chinese");

}  // namespace
}  // namespace velmora
