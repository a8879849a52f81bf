#include "platform/display/Renderer.h"

#include <cmath>
#include <cstring>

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

/// More than this many different steps in one frame are not told apart.
constexpr std::size_t MAX_SHIFTS = 4;

std::int64_t pixelsOf(const PixelRect& area) { return std::int64_t{area.width} * area.height; }

/// What becomes of an area that meets one that is there already.
enum class Overlap {
  /// Merged with it when their box wastes no more than their overlap, and otherwise cut to what lies outside it. The
  /// strips that a diagonal pan uncovers stay two strips, where merging them would make the whole screen.
  CUT,
  /// Merged with it: cheaper to paint when much has changed, as when a whole screen of things has moved.
  MERGE,
};

void addDamage(std::vector<PixelRect>& damage, const PixelRect& area, Overlap overlap);

/// The parts of `area` outside `other`.
void addDifference(std::vector<PixelRect>& damage, const PixelRect& area, const PixelRect& other, Overlap overlap) {
  const PixelRect common = area.intersection(other);
  if (common.empty()) return addDamage(damage, area, overlap);
  if (common.y > area.y) addDamage(damage, PixelRect::between(area.x, area.y, area.right(), common.y), overlap);
  if (common.bottom() < area.bottom()) {
    addDamage(damage, PixelRect::between(area.x, common.bottom(), area.right(), area.bottom()), overlap);
  }
  if (common.x > area.x) addDamage(damage, PixelRect::between(area.x, common.y, common.x, common.bottom()), overlap);
  if (common.right() < area.right()) {
    addDamage(damage, PixelRect::between(common.right(), common.y, area.right(), common.bottom()), overlap);
  }
}

// The areas never overlap. Once there are too many, areas are only merged.
void addDamage(std::vector<PixelRect>& damage, const PixelRect& area, Overlap overlap) {
  if (area.empty()) return;
  for (auto other = damage.begin(); other != damage.end(); ++other) {
    const PixelRect common = area.intersection(*other);
    if (common.empty()) continue;
    if (common == area) return;
    const PixelRect united = area.united(*other);
    if (overlap == Overlap::CUT && pixelsOf(united) > pixelsOf(area) + pixelsOf(*other)) {
      return addDifference(damage, area, *other, overlap);
    }
    damage.erase(other);
    return addDamage(damage, united, overlap);
  }
  if (damage.size() < MAX_DAMAGE_AREAS) return damage.push_back(area);
  const auto nearest = std::ranges::min_element(
      damage, {}, [&](const PixelRect& other) { return pixelsOf(area.united(other)) - pixelsOf(other); });
  const PixelRect united = area.united(*nearest);
  damage.erase(nearest);
  addDamage(damage, united, Overlap::MERGE);
}

std::int64_t totalArea(const std::vector<PixelRect>& areas) {
  std::int64_t total = 0;
  for (const PixelRect& area : areas) total += pixelsOf(area);
  return total;
}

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
      backdrop(make<Picture>(width, height, 1)),
      view(fitInto(stage, width, height)),
      stageArea(coveringPixels(view.apply(Rect{0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()}))
                    .intersection(_frame->rect())),
      list(cache) {
  _frame->fill(BARS);
}

const std::vector<PixelRect>& Renderer::render() {
  changed.clear();
  if (!stage.takeChanged() && !first) return changed;

  list.clear();
  list.addContent(stage, {.matrix = view, .clip = stageArea});
  const Blits blits = list.blits();
  const Blits below = blits.first(list.backdropEnd());
  const Blits above = blits.subspan(list.backdropEnd());
  damage.clear();
  if (std::exchange(first, false)) {
    backdropDamage.assign(1, stageArea);
    damage.push_back(_frame->rect());
  } else if (const auto shift = updateBackdrop(below)) {
    shiftFrame(*shift, above);
  } else {
    damage = backdropDamage;
    findDamage(above, previousAbove, {}, shiftedDamage);
    for (const PixelRect& area : shiftedDamage) addDamage(damage, area, Overlap::MERGE);
  }
  if (!backdropDamage.empty()) paintBackdrop(below);
  paintFrame(above);
  if (changed.empty()) changed = damage;

  remember(below, previousBackdrop);
  remember(above, previousAbove);
  cache.trim();
  return changed;
}

void Renderer::remember(Blits blits, std::vector<Painted>& painted) {
  painted.clear();
  for (const Blit& blit : blits) {
    painted.push_back(
        {blit.identity.value(), blit.placementAt(0, 0).value(), blit.content.value(), blit.area, blit.x, blit.y});
  }
}

std::optional<Renderer::Shift> Renderer::updateBackdrop(Blits blits) {
  findDamage(blits, previousBackdrop, {}, backdropDamage);
  if (backdropDamage.empty()) return std::nullopt;
  const auto shift = likelyShift(blits, previousBackdrop);
  if (!shift) return std::nullopt;
  findDamage(blits, previousBackdrop, *shift, shiftedDamage);
  if (totalArea(shiftedDamage) >= totalArea(backdropDamage)) return std::nullopt;
  std::swap(backdropDamage, shiftedDamage);
  // The pixels stay where they are; only the place where the stage's first one is kept moves.
  const auto wrap = [](int value, int size) { return ((value % size) + size) % size; };
  backdropOrigin = {wrap(backdropOrigin.dx - shift->dx, backdrop->width()),
                    wrap(backdropOrigin.dy - shift->dy, backdrop->height())};
  return shift;
}

// What was drawn above the backdrop moved with it, and is painted again where it was and where it is. The whole stage
// has changed for whoever shows the frame.
void Renderer::shiftFrame(Shift shift, Blits above) {
  const PixelRect kept = stageArea.intersection(moved(stageArea, shift));
  const std::span<std::uint32_t> pixels = _frame->editStoredPixels();
  const auto at = [width = std::size_t(_frame->width())](int x, int y) { return std::size_t(y) * width + x; };
  // Only a row that moves along itself overlaps where it goes.
  const auto moveRow = [&](int y) {
    std::uint32_t* target = &pixels[at(kept.x, y)];
    const std::uint32_t* source = &pixels[at(kept.x - shift.dx, y - shift.dy)];
    if (shift.dy == 0) {
      std::memmove(target, source, std::size_t(kept.width) * sizeof(std::uint32_t));
    } else {
      copyPixelRun(target, source, kept.width);
    }
  };
  // Rows are moved so that none is overwritten before it has been read.
  if (shift.dy > 0) {
    for (int y = kept.bottom() - 1; y >= kept.y; --y) moveRow(y);
  } else {
    for (int y = kept.y; y < kept.bottom(); ++y) moveRow(y);
  }
  damage = backdropDamage;
  for (const Painted& painted : previousAbove) {
    addDamage(damage, moved(painted.area, shift).intersection(stageArea), Overlap::MERGE);
  }
  for (const Blit& blit : above) addDamage(damage, blit.area.intersection(stageArea), Overlap::MERGE);
  changed.push_back(stageArea);
}

// Walks both lists in step. Blits that are paired keep their order, so only the others can have changed a pixel. After
// a shift, a pair may differ in what was clipped away, as at the edges of the screen; only those parts have changed.
void Renderer::findDamage(Blits blits, const std::vector<Painted>& before, Shift shift,
                          std::vector<PixelRect>& found) const {
  found.clear();
  const bool shifted = shift != Shift();
  // After a shift, most of what changed lies in the strips along the edges.
  const Overlap overlap = shifted ? Overlap::CUT : Overlap::MERGE;
  // What lies off the stage needs no painting, and would only join areas that are far apart.
  const auto add = [&](const PixelRect& area) { addDamage(found, area.intersection(stageArea), overlap); };
  std::size_t next = 0;
  for (const Blit& blit : blits) {
    const std::uint64_t key = shifted ? blit.placementAt(-shift.dx, -shift.dy).value() : blit.identity.value();
    const std::size_t end = std::min(next + LOOK_AHEAD, before.size());
    std::size_t match = next;
    while (match < end && (shifted ? before[match].placement : before[match].identity) != key) ++match;
    if (match == end) {
      add(blit.area);
      continue;
    }
    for (; next < match; ++next) add(moved(before[next].area, shift));
    if (shifted) {
      const PixelRect was = moved(before[next].area, shift);
      if (was != blit.area) {
        addDifference(found, blit.area, was, overlap);
        addDifference(found, was.intersection(stageArea), blit.area, overlap);
      }
    }
    ++next;
  }
  for (; next < before.size(); ++next) add(moved(before[next].area, shift));
  // What the shifted picture lacks at its edges.
  if (shifted) addDifference(found, stageArea, moved(stageArea, shift), overlap);
}

// Pairs blits that show the same pixels, and takes the step that most of the moved ones took.
std::optional<Renderer::Shift> Renderer::likelyShift(Blits blits, const std::vector<Painted>& before) {
  std::array<std::pair<Shift, int>, MAX_SHIFTS> votes{};
  std::size_t next = 0;
  for (const Blit& blit : blits) {
    if (!blit.isPlaced()) continue;
    const std::size_t end = std::min(next + LOOK_AHEAD, before.size());
    std::size_t match = next;
    while (match < end && before[match].content != blit.content.value()) ++match;
    if (match == end) continue;
    next = match + 1;
    const Shift shift{blit.x - before[match].x, blit.y - before[match].y};
    if (shift == Shift()) continue;
    auto vote = std::ranges::find(votes, shift, &std::pair<Shift, int>::first);
    if (vote == votes.end()) vote = std::ranges::min_element(votes, {}, &std::pair<Shift, int>::second);
    if (vote->first != shift) *vote = {shift, 0};
    ++vote->second;
  }
  const auto best = std::ranges::max_element(votes, {}, &std::pair<Shift, int>::second);
  if (best->second == 0) return std::nullopt;
  return best->first;
}

template <class Visit>
void Renderer::visitKeptParts(const PixelRect& area, const Visit& visit) const {
  const int width = backdrop->width();
  const int height = backdrop->height();
  const int keptX = (area.x + backdropOrigin.dx) % width;
  const int keptY = (area.y + backdropOrigin.dy) % height;
  const int firstWidth = std::min(area.width, width - keptX);
  const int firstHeight = std::min(area.height, height - keptY);
  for (const auto& [y, rows, dy] :
       {std::tuple{area.y, firstHeight, keptY - area.y},
        std::tuple{area.y + firstHeight, area.height - firstHeight, keptY - area.y - height}}) {
    for (const auto& [x, columns, dx] :
         {std::tuple{area.x, firstWidth, keptX - area.x},
          std::tuple{area.x + firstWidth, area.width - firstWidth, keptX - area.x - width}}) {
      if (rows > 0 && columns > 0) visit(PixelRect{x, y, columns, rows}, Shift{dx, dy});
    }
  }
}

void Renderer::paintBackdrop(Blits blits) {
  backdrop->editStoredPixels();
  const Surface surface = surfaceOf(*backdrop);
  const Context context = contextOn(surface);
  for (const PixelRect& damaged : backdropDamage) {
    visitKeptParts(damaged.intersection(stageArea), [&](const PixelRect& area, Shift toKept) {
      cairo_save(context.get());
      cairo_translate(context.get(), toKept.dx, toKept.dy);
      setSourceColor(context.get(), BACKGROUND, 1);
      cairo_rectangle(context.get(), area.x, area.y, area.width, area.height);
      cairo_fill(context.get());
      DrawList::paint(context.get(), blits, area);
      cairo_restore(context.get());
    });
  }
}

// The damaged areas do not overlap, so all can take the backdrop's pixels before anything is drawn over them.
void Renderer::paintFrame(Blits blits) {
  if (damage.empty()) return;
  const std::span<std::uint32_t> pixels = _frame->editStoredPixels();
  const std::span<const std::uint32_t> from = backdrop->storedPixels();
  const int width = _frame->width();
  for (const PixelRect& damaged : damage) {
    visitKeptParts(damaged.intersection(stageArea), [&](const PixelRect& area, Shift toKept) {
      for (int y = area.y; y < area.bottom(); ++y) {
        const std::size_t start = std::size_t(y) * width + area.x;
        const std::size_t kept = std::size_t(y + toKept.dy) * width + area.x + toKept.dx;
        copyPixelRun(&pixels[start], &from[kept], area.width);
      }
    });
  }
  if (blits.empty()) return;
  const Surface surface = surfaceOf(*_frame);
  const Context context = contextOn(surface);
  for (const PixelRect& damaged : damage) DrawList::paint(context.get(), blits, damaged.intersection(stageArea));
}

}  // namespace velmora
