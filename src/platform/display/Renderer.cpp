#include "platform/display/Renderer.h"

#include <cmath>

#include <cairo.h>

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace velmora {
namespace {

constexpr Rgb BACKGROUND = 0xFFF9EC;
constexpr Argb BARS = 0xFF2B1C12;
/// More separate areas than this cost more than one large one.
constexpr std::size_t MAX_DAMAGE_AREAS = 24;
/// How far ahead a blit of the previous frame is looked for; one that moved further in the order counts as changed.
constexpr std::size_t LOOK_AHEAD = 16;

Matrix fitInto(const Stage& stage, int width, int height) {
  const double scale =
      std::min(1.0 * width / std::max(stage.stageWidth(), 1), 1.0 * height / std::max(stage.stageHeight(), 1));
  return {scale,
          0,
          0,
          scale,
          std::floor((width - stage.stageWidth() * scale) / 2),
          std::floor((height - stage.stageHeight() * scale) / 2)};
}

}  // namespace

Renderer::Renderer(Stage& stage, int width, int height)
    : stage(stage),
      cache(service<RasterCache>()),
      _frame(make<Picture>(width, height, 1)),
      view(fitInto(stage, width, height)),
      stageArea(coveringPixels(view.apply(Rect{0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()}))
                    .intersection(_frame->rect())),
      list(cache) {
  _frame->fill(BARS);
}

const std::vector<PixelRect>& Renderer::render() {
  damage.clear();
  if (!stage.takeChanged() && !first) return damage;

  list.clear();
  list.addContent(stage, {.matrix = view, .clip = stageArea});
  if (std::exchange(first, false)) {
    damage.push_back(_frame->rect());
  } else {
    findDamage();
  }
  paintDamage();

  previous.clear();
  for (const Blit& blit : list.blits()) previous.push_back({blit.identity.value(), blit.area});
  cache.trim();
  return damage;
}

// Walks both lists in step. Blits that are paired keep their order, so only the others can have changed a pixel.
void Renderer::findDamage() {
  std::size_t next = 0;
  for (const Blit& blit : list.blits()) {
    const std::size_t end = std::min(next + LOOK_AHEAD, previous.size());
    std::size_t match = next;
    while (match < end && previous[match].identity != blit.identity.value()) ++match;
    if (match == end) {
      addDamage(blit.area);
      continue;
    }
    for (; next < match; ++next) addDamage(previous[next].area);
    ++next;
  }
  for (; next < previous.size(); ++next) addDamage(previous[next].area);
}

void Renderer::addDamage(PixelRect area) {
  for (auto other = damage.begin(); other != damage.end();) {
    if (other->intersects(area) || damage.size() >= MAX_DAMAGE_AREAS) {
      area = area.united(*other);
      damage.erase(other);
      other = damage.begin();
    } else {
      ++other;
    }
  }
  damage.push_back(area);
}

void Renderer::paintDamage() {
  if (damage.empty()) return;
  _frame->editStoredPixels();
  const Surface surface = surfaceOf(*_frame);
  const Context context = contextOn(surface);
  for (const PixelRect& damaged : damage) {
    const PixelRect area = damaged.intersection(stageArea);
    setSourceColor(context.get(), BACKGROUND, 1);
    cairo_rectangle(context.get(), area.x, area.y, area.width, area.height);
    cairo_fill(context.get());
    list.paint(context.get(), area);
  }
}

}  // namespace velmora
