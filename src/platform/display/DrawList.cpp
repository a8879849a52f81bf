/*
 * Turns a display tree into a flat list of blits and paints them with Cairo. Visiting an object
 * combines its matrix, clip, opacity and tint with its parent's, and its content then adds blits:
 * a plain colour, a cached raster, a repeated tile or a pattern sampled while painting. Rasters
 * are drawn relative to an origin rounded to whole pixels, so a moved object can take them again.
 * Keys name a blit's look and place, and a group's raster is named by the blits inside it. Blits
 * point to their rasters, which must therefore stay in the cache until painting is done.
 */
#include "platform/display/DrawList.h"

#include <cmath>

#include <cairo.h>

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace velmora {
namespace {

/// Of anything larger, only the part on screen is drawn.
constexpr std::int64_t MAX_RASTER_PIXELS = 6'000'000;
// In pixels. Smaller chunks would leave out more of the empty corners but make more blits.
constexpr int CHUNK_SIDE = 128;
// Reaches 4096 pixels each way from the group's origin. It does not depend on the screen's clip,
// so a group keeps its key while it moves across the clip's edge.
constexpr PixelRect GROUP_CLIP{-4096, -4096, 8192, 8192};
/// The width of the outline that patterned figures are drawn with, so that neighbours overlap a little.
constexpr double OUTLINE_PIXELS = 2;
// 4,194,304 pixels, such as a tile of 2048 by 2048; `uprightTile` gives up beyond that.
constexpr double MAX_UPRIGHT_TILE_PIXELS = 4 << 20;
constexpr int MAX_HALVINGS = 8;

int nearestPixel(double value) {
  constexpr double LIMIT = 1 << 28;
  // Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so rounding does not depend on
  // the sign. The limits leave room for adding offsets in int, and NaN fails the comparison and
  // gives the lower one.
  return value > -LIMIT ? static_cast<int>(std::floor(std::min(value, LIMIT) + 0.5)) : -(1 << 28);
}

// Rounds the edges and not the size, so that boxes with a common edge meet without gap or overlap:
// x 0.4 with width 1.2 covers the pixels from 0 to 2.
PixelRect nearestPixels(const Rect& rect) {
  return PixelRect::between(nearestPixel(rect.x), nearestPixel(rect.y), nearestPixel(rect.right()),
                            nearestPixel(rect.bottom()));
}

PixelRect shifted(const PixelRect& rect, int dx, int dy) { return {rect.x + dx, rect.y + dy, rect.width, rect.height}; }

Rect toRect(const PixelRect& rect) { return {1.0 * rect.x, 1.0 * rect.y, 1.0 * rect.width, 1.0 * rect.height}; }

// Leaves the position out, so that what is drawn with it suits any place the object moves to.
Matrix linearPart(const Matrix& matrix) { return {matrix.a, matrix.b, matrix.c, matrix.d, 0, 0}; }

// The square root of the area's growth: 2 by 8 counts as 4. A matrix that flattens everything
// gives 0, which callers test before they divide or invert.
double scaleOf(const Matrix& matrix) { return std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c)); }

RasterKey keyOf(const Matrix& matrix, bool draft) {
  return RasterKey().with(matrix.a, matrix.b, matrix.c, matrix.d, draft);
}

RasterKey withTint(RasterKey key, const ColorTransform* tint) {
  if (tint == nullptr) return key;
  // The cast compiles only while the transform is exactly as large as eight floats.
  for (const float part : std::bit_cast<std::array<float, 8>>(*tint)) key = key.with(part);
  return key;
}

// Whatever changes a filter's pixels must go into the key, or the cache would return a raster made
// with other settings. The last branch throws for any other kind of filter, so a new kind needs
// its own branch before it.
RasterKey withFilter(RasterKey key, const Filter& filter) {
  if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
    return key.with(glow->color, glow->alpha, glow->blur, glow->strength);
  }
  if (const auto* shadow = std::get_if<DropShadowFilter>(&filter)) {
    return key.with(shadow->distance, shadow->angle, shadow->color, shadow->alpha, shadow->blur, shadow->strength);
  }
  for (const double weight : std::get<ColorMatrixFilter>(filter).matrix) key = key.with(weight);
  return key;
}

/// Stretches an upright picture to whole pixels, upward, so that its edges are crisp and neighbours leave no gap.
Matrix fitToPixels(const Picture& picture, const Matrix& matrix) {
  const auto fit = [](double scale, int size) {
    // The hundredth forgives rounding errors, and the sign keeps a mirrored picture mirrored. A
    // size of 10 at scale 1.23 would fill 12.3 pixels; it is given 13, a scale of 1.3.
    return std::copysign(std::max(std::ceil(std::abs(scale) * size - 0.01), 1.0) / size, scale);
  };
  return Matrix::scaling(fit(matrix.a, picture.width()), fit(matrix.d, picture.height()));
}

/// A source that does not repeat is padded, so that the edges are those of the path.
void setSampling(cairo_t* context, bool repeats, bool draft) {
  // Both settings go to the context's current source, so the source must be set before this is
  // called.
  cairo_pattern_set_filter(cairo_get_source(context), draft ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(context), repeats ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
}

/// The context holds the figure's path.
void paintDraftPattern(cairo_t* context, Raster& raster, const Figure& figure, const Matrix& matrix) {
  // The pattern fills the whole raster first, and what lies outside the figure is then cleared.
  // Under the even-odd rule, a rectangle around the path makes the outside the part that is
  // filled.
  raster.fillWithPattern(*figure.fill->pattern, matrix);
  const Rect needed = matrix.inverted().apply(toRect(raster.extent()));
  const Rect beyond = figure.box.united(needed).grown(1);
  cairo_rectangle(context, beyond.x, beyond.y, beyond.width, beyond.height);
  // Without antialiasing a pixel is either kept or cleared, with no half-clear edge.
  cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
  cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
  cairo_fill(context);
}

/// Narrows the columns `first` to `end` to those whose coordinate, `start + column * step`, lies in [`low`, `high`).
void narrowToSpan(int& first, int& end, double start, double step, double low, double high) {
  if (step == 0) {
    // The coordinate is the same in the whole row, so the row is kept or dropped as one.
    if (start < low || start >= high) end = first;
    return;
  }
  const double from = (step > 0 ? low : high) - start;
  const double to = (step > 0 ? high : low) - start;
  const auto column = [&](double offset) {
    const double exact = offset / step;
    // A falling coordinate starts one past the floor, because `high` itself lies outside. With
    // start 10, step -2 and the span from 0 to 8, column 1 gives 8 and is left out; columns 2 to 5
    // give 6 down to 0 and stay.
    const double whole = step > 0 ? std::ceil(exact) : std::floor(exact) + 1;
    // A tiny step makes quotients beyond the range of int, so they are clamped before the cast.
    return static_cast<int>(std::clamp(whole, -1e9, 1e9));
  };
  first = std::max(first, column(from));
  end = std::min(end, column(to));
}

/// Premultiplied `source`, weighed by `alpha` of 255, over `target`.
std::uint32_t over(std::uint32_t source, std::uint32_t target, std::uint32_t alpha) {
  constexpr std::uint32_t OPAQUE = 0xFF;
  const auto scaled = [](std::uint32_t pixel, std::uint32_t weight) {
    // Two channels at a time, each divided by 255 with rounding.
    std::uint32_t even = (pixel & 0x00FF00FF) * weight + 0x00800080;
    // Adding 128 and then the sum's own high byte makes the shift by 8 a rounded division by 255.
    // For 255 times 255 the sums are 65153 and 65407, and the result is 255.
    even = (even + (even >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    std::uint32_t odd = (pixel >> 8 & 0x00FF00FF) * weight + 0x00800080;
    // These channels belong in the high bytes, so the last shift is left out.
    odd = (odd + (odd >> 8 & 0x00FF00FF)) & 0xFF00FF00;
    return even | odd;
  };
  if (alpha < OPAQUE) source = scaled(source, alpha);
  const std::uint32_t sourceAlpha = source >> 24;
  if (sourceAlpha == OPAQUE) return source;
  // In premultiplied pixels no channel exceeds its alpha, so the two parts add up to at most 255
  // and nothing carries into the next channel.
  return source + scaled(target, OPAQUE - sourceAlpha);
}

/// The pixels that a painting of `bounds` covers.
PixelRect extentOf(const Rect& bounds, const Matrix& matrix) { return coveringPixels(matrix.apply(bounds)).grown(1); }

/// A turned figure is drawn in chunks, row by row: only those within `clip`, and none for the empty corners of its box.
template <class Visit>
void forEachChunk(const Rect& bounds, const Matrix& matrix, const PixelRect& clip, const Visit& visit) {
  const PixelRect extent = extentOf(bounds, matrix);
  const PixelRect seen = extent.intersection(clip);
  if (seen.empty()) return;
  const Matrix inverse = matrix.inverted();
  // The grid starts at the extent's corner and not at the clip's, so chunks keep their borders,
  // and thus their keys, when the clip moves. With the extent at 0 and the seen part from 300, the
  // first chunk starts at 256.
  for (int y = seen.y - (seen.y - extent.y) % CHUNK_SIDE; y < seen.bottom(); y += CHUNK_SIDE) {
    for (int x = seen.x - (seen.x - extent.x) % CHUNK_SIDE; x < seen.right(); x += CHUNK_SIDE) {
      const PixelRect chunk = extent.intersection({x, y, CHUNK_SIDE, CHUNK_SIDE});
      // The grown chunk is taken back into the figure's coordinates, where a box that misses the
      // bounds shows that the chunk has nothing to draw.
      if (inverse.apply(toRect(chunk.grown(1))).intersects(bounds)) visit(chunk);
    }
  }
}

/// The shortest sums of a few of a pattern's repeats that lie along the screen's rows and along its columns, as a
/// width and a height, when there are such sums: the pattern repeats upright, in a tile of that size.
std::optional<Point> uprightPeriods(const Matrix& matrix, double width, double height) {
  constexpr int MOST_REPEATS = 4;
  const Point across = matrix.apply(Point{width, 0});
  const Point down = matrix.apply(Point{0, height});
  // Turned coordinates carry rounding errors, so a sum counts as lying along an axis when it
  // strays by less than a billionth of the repeats' length.
  const double near = 1e-9 * (std::hypot(across.x, across.y) + std::hypot(down.x, down.y));
  Point periods;
  for (int times = -MOST_REPEATS; times <= MOST_REPEATS; ++times) {
    for (int more = -MOST_REPEATS; more <= MOST_REPEATS; ++more) {
      const Point sum{times * across.x + more * down.x, times * across.y + more * down.y};
      // Zero means that no period is found yet. A 10 by 10 pattern turned by 45 degrees repeats by
      // (7.07, 7.07) and (-7.07, 7.07): their difference runs 14.14 along the row and their sum
      // 14.14 down the column, so the tile is 14.14 square.
      const auto shortest = [&](double& period, double along, double aside) {
        if (std::abs(aside) < near && std::abs(along) > near && (period == 0 || std::abs(along) < period)) {
          period = std::abs(along);
        }
      };
      shortest(periods.x, sum.x, sum.y);
      shortest(periods.y, sum.y, sum.x);
    }
  }
  if (periods.x == 0 || periods.y == 0) return std::nullopt;
  return periods;
}

/// Covers the raster with a repeating source, sampled smoothly; `toSource` takes the raster's pixels to the source's.
void paintRepeated(const Raster& raster, cairo_surface_t* source, const Matrix& toSource) {
  const Context context = raster.context();
  cairo_set_source_surface(context.get(), source, 0, 0);
  // The translation is dropped, so the repeats count from the raster's origin.
  const cairo_matrix_t same{toSource.a, toSource.b, toSource.c, toSource.d, 0, 0};
  cairo_pattern_set_matrix(cairo_get_source(context.get()), &same);
  setSampling(context.get(), true, false);
  // Replaces the pixels, transparent ones included, so the raster need not be cleared first.
  cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(context.get());
}

Raster halved(cairo_surface_t* source, int width, int height) {
  Raster half({0, 0, (width + 1) / 2, (height + 1) / 2});
  const Context context = half.context();
  // An odd size is rounded up, and the source is stretched to fill it: 5 by 3 becomes 3 by 2,
  // without an empty strip at the edge.
  cairo_scale(context.get(), 1.0 * half.extent().width / width, 1.0 * half.extent().height / height);
  cairo_set_source_surface(context.get(), source, 0, 0);
  setSampling(context.get(), false, false);
  cairo_paint(context.get());
  return half;
}

}  // namespace

// The offsets give the key that a placed blit would have after such a shift. Without a placement,
// the content alone names it.
RasterKey Blit::placementAt(int dx, int dy) const {
  return isPlaced() ? content.with(RasterKey::packed(x + dx, y + dy)) : content;
}

void DrawList::addChild(const DisplayObject& object, const DrawState& parent) {
  if (!object._visible || object._alpha <= 0) return;
  // The object's own matrix applies first, then the parent's. Opacities multiply, so 0.5 within
  // 0.5 draws at 0.25.
  const DrawState state{object.matrix().then(parent.matrix), parent.clip, parent.alpha * object._alpha, parent.tint,
                        parent.draft};
  if (object.extras) {
    addStyledChild(object, parent, state);
  } else {
    object.draw(*this, state);
  }
  // Whatever is in the list by now belongs to the backdrop, earlier objects included; a later
  // backdrop object moves the end further.
  if (object._backdrop) _backdropEnd = _blits.size();
}

void DrawList::addStyledChild(const DisplayObject& object, const DrawState& parent, DrawState state) {
  // The state points to this local copy, so it must live until the content has been added. The
  // state itself came by value, and siblings do not see the change.
  ColorTransform tint = object.colorTransform();
  if (tint != ColorTransform()) {
    if (parent.tint != nullptr) tint = tint.then(*parent.tint);
    state.tint = &tint;
  }
  const auto& mask = object.mask();
  // The mask is given in the parent's coordinates, so the parent's matrix places it and not the
  // object's.
  if (mask) state.clip = state.clip.intersection(nearestPixels(parent.matrix.apply(mask->rect)));
  if (state.clip.empty()) return;
  // A clip is a plain rectangle, so round corners need a raster of the whole object from which
  // they can be cut.
  if (mask && mask->cornerRadius > 0) {
    addGroup(object, state, Mask{parent.matrix.apply(mask->rect), mask->cornerRadius * scaleOf(parent.matrix)});
  } else {
    addContent(object, state);
  }
}

void DrawList::addContent(const DisplayObject& object, const DrawState& state) {
  if (object.filters().empty()) {
    object.draw(*this, state);
  } else {
    addGroup(object, state, std::nullopt);
  }
}

// The object's own list names the raster, so nothing has to tell the cache when a descendant changes.
void DrawList::addGroup(const DisplayObject& object, const DrawState& state, const std::optional<Mask>& roundMask) {
  const double scale = scaleOf(state.matrix);
  // The filters below are applied at this scale, so it belongs in the key even when the inner
  // blits would not differ.
  RasterKey key = RasterKey().with(scale);
  int reach = 0;
  for (const Filter& filter : object.filters()) {
    key = withFilter(key, filter);
    // A filter works on what the one before it left, so the margins add up: reaches of 3 and 5
    // need 8 pixels.
    reach += Raster::reachOf(filter, scale);
  }

  DrawList group(cache);
  // Position, opacity and tint stay out of the inner list and are applied to the finished raster.
  // A moved group thus keeps its key, and a faded one fades as a single picture, without its parts
  // showing through one another.
  object.draw(group, {.matrix = linearPart(state.matrix), .clip = GROUP_CLIP});
  PixelRect extent;
  for (const Blit& blit : group._blits) {
    key = key.with(blit.identity);
    extent = extent.united(blit.area);
  }
  if (extent.empty()) return;

  PixelRect window;
  if (roundMask) {
    // Takes the mask from the screen to the group's origin, with the same rounding that
    // `addRaster` uses to place the raster.
    window = shifted(nearestPixels(roundMask->rect), -nearestPixel(state.matrix.tx), -nearestPixel(state.matrix.ty));
    key = key.with(window, roundMask->cornerRadius);
  }
  // The inner list is built for its key each time, but painted and filtered only when the cache
  // asks for the raster.
  addRaster({.content = key}, extent.grown(reach), state, [&](Raster& raster) {
    const Context context = raster.context();
    group.paint(context.get(), raster.extent());
    for (const Filter& filter : object.filters()) raster.apply(filter, scale);
    if (!roundMask) return;
    // The corners are cut after the filters, so that a glow or shadow is cut as well.
    addRoundRect(context.get(), toRect(window), roundMask->cornerRadius);
    cairo_set_source_rgb(context.get(), 0, 0, 0);
    // This operator also clears what lies outside the path, which is what removes the corners.
    cairo_set_operator(context.get(), CAIRO_OPERATOR_DEST_IN);
    cairo_fill(context.get());
  });
}

void DrawList::addPicture(const Picture& picture, const DrawState& state) {
  const Rect bounds = toRect(picture.rect());
  const Rect onScreen = state.matrix.apply(bounds);
  // Sorts out unseen pictures before any key is built. The slack allows for the rounded origin and
  // the stretch to whole pixels, which can carry a picture slightly past its exact box.
  if (onScreen.empty() || onScreen.x > state.clip.right() + 1 || onScreen.right() < state.clip.x - 2 ||
      onScreen.y > state.clip.bottom() + 1 || onScreen.bottom() < state.clip.y - 2) {
    return;
  }
  // An upright picture is stretched to whole pixels, and so covers its raster.
  const bool upright = state.matrix.isAxisAligned();
  const Matrix matrix = upright ? fitToPixels(picture, state.matrix) : linearPart(state.matrix);
  addRaster(
      {RasterKey().with(picture.revision()), keyOf(matrix, state.draft), state.draft},
      coveringPixels(matrix.apply(bounds)), state,
      [&](Raster& raster) { paintPicture(raster.context().get(), picture, matrix, state.draft); },
      upright ? Raster::Start::PAINTED_WHOLE : Raster::Start::CLEAR);
}

void DrawList::addGraphics(const Graphics& graphics, const DrawState& state) {
  int index = 0;
  // The index keeps figures of one drawing apart, since they share its revision.
  for (const Figure& figure : graphics.figures())
    addFigure(RasterKey().with(graphics.revision(), index++), figure, state);
}

void DrawList::addFigure(RasterKey key, const Figure& figure, const DrawState& state) {
  // A figure without a stroke that gets past this has a visible fill, which is why the plain box
  // below may read the fill untested.
  if (!figure.stroke && (!figure.fill || figure.fill->alpha <= 0)) return;
  // A tint rules out the quick ways for boxes, because it is applied in `addRaster`, which they
  // can bypass.
  const bool isBox =
      figure.kind == Figure::Kind::RECTANGLE && figure.cornerRadius <= 0 && !figure.stroke && state.tint == nullptr;
  const bool isPlainBox = isBox && state.matrix.isAxisAligned();
  if (isBox && !isPlainBox && state.draft && figure.fill && figure.fill->pattern) {
    // A turned patterned box in a draft is sampled straight onto the target while painting, so no
    // raster is made for a view that may soon change.
    return addPatternFill(figure, state);
  }
  if (!isPlainBox) {
    // The pattern can change while the drawing does not, so its revision joins the key.
    if (figure.fill && figure.fill->pattern) key = key.with(figure.fill->pattern->revision());
    if (isBox && !state.draft && figure.fill && figure.fill->pattern && addUprightPattern(key, figure, state)) return;
    const bool samples = figure.fill && figure.fill->pattern;
    addPainting(key, figure.bounds(), state, state.draft && samples,
                [&](cairo_t* context, Raster& raster) { paintFigure(context, raster, figure, state); });
    return;
  }
  // An upright box snaps to whole pixels and needs no raster of its own: a plain colour or a
  // repeated tile fills it.
  const PixelRect area = nearestPixels(state.matrix.apply(figure.box));
  DrawState filled = state;
  filled.alpha *= figure.fill->alpha;
  if (figure.fill->pattern) {
    addTiles(*figure.fill->pattern, area, filled);
  } else {
    addBlit({.area = area, .color = figure.fill->color}, filled);
  }
}

// A turned pattern, such as a floor's, most often repeats along the screen's rows and columns too. It is laid out
// upright once for each halving of its pixels that a zoom samples best, and each zoom's tile is scaled from that the
// quick way, its repeats stretched by a fraction of a pixel to whole pixels.
const Raster* DrawList::uprightTile(const Picture& pattern, const Matrix& matrix, RasterKey& tileKey) {
  const double scale = scaleOf(matrix);
  // Every zoom of one turn finds the same repeats, in the turn's own units.
  const auto tidy = [&](double value) { return std::round(value / scale * 0x1p30) / 0x1p30; };
  const Matrix turn{tidy(matrix.a), tidy(matrix.b), tidy(matrix.c), tidy(matrix.d), 0, 0};
  const auto periods = uprightPeriods(turn, pattern.width(), pattern.height());
  if (!periods) return nullptr;
  // A tile must measure whole pixels to repeat without seams, and at least one.
  const auto wholePixels = [](double length) { return std::max(std::round(length), 1.0); };
  const double width = wholePixels(periods->x * scale);
  const double height = wholePixels(periods->y * scale);
  int level = 0;
  // Stops at the first level whose copy shrinks to no less than about half. With density 2 and
  // scale 0.3, the values 0.3 and 0.6 lie below 0.998 and 1.2 does not, so level 2 is laid out at
  // 0.5 pixels a unit and then scaled by 0.6.
  for (; level < MAX_HALVINGS && scale * std::ldexp(1.0, level) < 0.499 * pattern.density(); ++level) {
  }
  const double laidWidth = wholePixels(std::ldexp(periods->x * pattern.density(), -level));
  const double laidHeight = wholePixels(std::ldexp(periods->y * pattern.density(), -level));
  // Tested before the cache is touched, and for both rasters, since either may be the larger.
  if (std::max(width * height, laidWidth * laidHeight) > MAX_UPRIGHT_TILE_PIXELS) return nullptr;

  const RasterKey turned = RasterKey().with(pattern.revision(), turn.a, turn.b, turn.c, turn.d);
  // The exact zoom is not in this key, so zooms that need the same level share the laid-out
  // raster.
  const RasterKey laidKey = turned.with(level);
  const Raster& laidOut = cache.fetch(laidKey, {.content = turned, .scale = RasterKey().with(level)}, [&] {
    Raster upright({0, 0, static_cast<int>(laidWidth), static_cast<int>(laidHeight)}, Raster::Start::PAINTED_WHOLE);
    // Holds the picture's own pixels, if they are the source, until the painting is done.
    Surface whole;
    cairo_surface_t* source = samplingSource(pattern, laidWidth / periods->x, false, whole);
    // Leads from the upright raster's pixels to the turn's units, back through the turn to the
    // pattern's units, and on to the source's pixels.
    const Matrix toSource = Matrix::scaling(periods->x / laidWidth, periods->y / laidHeight)
                                .then(turn.inverted())
                                .then(Matrix::scaling(1.0 * cairo_image_surface_get_width(source) / pattern.width(),
                                                      1.0 * cairo_image_surface_get_height(source) / pattern.height()));
    paintRepeated(upright, source, toSource);
    return upright;
  });
  tileKey = laidKey.with(width, height);
  // The extra -1 keeps the zoomed tiles' subject apart from the laid-out ones. The painter reads
  // `laidOut`, so the cache must not drop that raster during this fetch.
  return &cache.fetch(tileKey, {.content = turned.with(-1), .scale = RasterKey().with(width, height)}, [&] {
    Raster scaled({0, 0, static_cast<int>(width), static_cast<int>(height)}, Raster::Start::PAINTED_WHOLE);
    paintRepeated(scaled, laidOut.surface().get(), Matrix::scaling(laidWidth / width, laidHeight / height));
    return scaled;
  });
}

// The chunks of the box that the box covers whole show its upright tile repeated, as an upright box does. Only the
// chunks along its edges are rasters of their own, cut as Cairo would fill the box, antialiased, and grown as by the
// outline that lays patterned figures edge to edge.
bool DrawList::addUprightPattern(RasterKey key, const Figure& figure, const DrawState& state) {
  const Picture& pattern = *figure.fill->pattern;
  const Matrix matrix = linearPart(state.matrix);
  const double scale = scaleOf(matrix);
  // A zero scale cannot be inverted. The caller then falls back to `addPainting`, which draws
  // nothing for it.
  if (pattern.rect().empty() || scale == 0) return false;
  RasterKey tileKey;
  const Raster* tile = uprightTile(pattern, matrix, tileKey);
  if (tile == nullptr) return false;

  const Matrix inverse = matrix.inverted();
  // Half the outline on each side, in the figure's units: one pixel, which at scale 0.5 is 2
  // units.
  const Rect grown = figure.box.grown(OUTLINE_PIXELS / 2 / scale);
  const auto paintEdge = [&](Raster& raster) {
    const Context context = raster.context();
    // The edge chunks and the covered runs both count the tile from the figure's origin, so the
    // pattern goes on unbroken where they meet.
    cairo_set_source_surface(context.get(), tile->surface().get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_REPEAT);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
    transform(context.get(), matrix);
    const Rect beyond = grown.united(inverse.apply(toRect(raster.extent()))).grown(1);
    cairo_rectangle(context.get(), beyond.x, beyond.y, beyond.width, beyond.height);
    cairo_rectangle(context.get(), grown.x, grown.y, grown.width, grown.height);
    // With two nested rectangles, even-odd fills the ring between them, so what lies beyond the
    // grown box is cleared.
    cairo_set_fill_rule(context.get(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_CLEAR);
    cairo_fill(context.get());
  };
  const int x = nearestPixel(state.matrix.tx);
  const int y = nearestPixel(state.matrix.ty);
  const auto covered = [&](const PixelRect& chunk) {
    const Rect area = toRect(chunk);
    // The box is convex, so a chunk whose four corners lie in it is covered whole.
    return std::ranges::all_of(std::array{area.topLeft(), Point{area.right(), area.y},
                                          Point{area.right(), area.bottom()}, Point{area.x, area.bottom()}},
                               [&](Point corner) { return figure.box.contains(inverse.apply(corner)); });
  };
  const auto addCovered = [&](const PixelRect& run) {
    if (!run.empty()) {
      addBlit({.raster = tile, .identity = tileKey, .area = shifted(run, x, y), .x = x, .y = y, .repeats = true},
              state);
    }
  };
  PixelRect run;
  forEachChunk(figure.box, matrix, shifted(state.clip, -x, -y), [&](const PixelRect& chunk) {
    if (!covered(chunk)) {
      // An edge chunk ends the run of covered ones, which is added before the edge's own raster.
      addCovered(std::exchange(run, {}));
      return addRaster({key, keyOf(matrix, false)}, chunk, state, paintEdge, Raster::Start::PAINTED_WHOLE);
    }
    // Covered neighbours of one row grow into a single blit; a gap or a new row starts another.
    if (run.empty() || run.right() != chunk.x || run.y != chunk.y || run.height != chunk.height) {
      addCovered(std::exchange(run, chunk));
    } else {
      run = run.united(chunk);
    }
  });
  // The last run is still open when the chunks end.
  addCovered(run);
  return true;
}

void DrawList::addTiles(const Picture& pattern, const PixelRect& area, const DrawState& state) {
  if (pattern.rect().empty() || !area.intersects(state.clip)) return;
  // The tile is stretched to whole pixels, so that it repeats without seams.
  const Matrix matrix = fitToPixels(pattern, state.matrix);
  const RasterCache::Subject subject{RasterKey().with(pattern.revision()), keyOf(matrix, state.draft), state.draft};
  const RasterKey key = subject.content.with(subject.scale);
  const Raster& tile = cache.fetch(key, subject, [&] {
    Raster raster(coveringPixels(matrix.apply(toRect(pattern.rect()))));
    paintPicture(raster.context().get(), pattern, matrix, state.draft);
    return raster;
  });
  // The tile counts from the object's rounded origin while the area merely crops it, so resizing
  // the box does not shift the pattern.
  addBlit({.raster = &tile,
           .identity = key,
           .area = area,
           .x = nearestPixel(state.matrix.tx),
           .y = nearestPixel(state.matrix.ty),
           .repeats = true},
          state);
}

void DrawList::addPatternFill(const Figure& figure, const DrawState& state) {
  const Picture& pattern = *figure.fill->pattern;
  if (pattern.rect().empty()) return;
  const int x = nearestPixel(state.matrix.tx);
  const int y = nearestPixel(state.matrix.ty);
  // Keeps the fraction that rounding leaves: 10.3 becomes 10 plus 0.3. A move by whole pixels
  // therefore leaves the key as it was.
  Matrix placed = state.matrix;
  placed.tx -= x;
  placed.ty -= y;
  const PixelRect area = shifted(coveringPixels(placed.apply(figure.box)), x, y).intersection(state.clip);
  if (area.empty()) return;
  // The blit points to this entry, so adding more fills must not move it.
  const PatternFill& fill = fills.emplace_back(PatternFill{&pattern, placed.inverted(), figure.box});
  // There is no raster to name, so the key holds what the sampling depends on: the pattern, the
  // placement and the box.
  const RasterKey key = RasterKey()
                            .with(pattern.revision(), placed.a, placed.b, placed.c, placed.d, placed.tx, placed.ty)
                            .with(figure.box.x, figure.box.y, figure.box.width, figure.box.height);
  addBlit({.fill = &fill, .identity = key, .area = area, .x = x, .y = y}, state);
}

// Free drawing samples no pictures, and so looks the same in a draft: the rested view can take the draft's rasters.
void DrawList::addPainting(RasterKey key, const Rect& bounds, const DrawState& state, const Painter& painter) {
  addPainting(key, bounds, state, false, painter);
}

void DrawList::addPainting(RasterKey key, const Rect& bounds, const DrawState& state, bool draft,
                           const Painter& painter) {
  const Matrix matrix = linearPart(state.matrix);
  if (scaleOf(matrix) == 0) return;
  const auto paint = [&](Raster& raster) {
    const Context context = raster.context();
    transform(context.get(), matrix);
    painter(context.get(), raster);
  };
  const RasterCache::Subject subject{key, keyOf(matrix, draft), draft};
  if (!matrix.isAxisAligned()) {
    // The clip is moved to the object's origin, where the chunks are counted.
    return forEachChunk(bounds, matrix,
                        shifted(state.clip, -nearestPixel(state.matrix.tx), -nearestPixel(state.matrix.ty)),
                        [&](const PixelRect& chunk) { addRaster(subject, chunk, state, paint); });
  }
  addRaster(subject, extentOf(bounds, matrix), state, paint);
}

// Takes an extent relative to the object's origin, gets its raster from the cache or has it
// painted, and places it at the rounded origin.
template <class Paint>
void DrawList::addRaster(const RasterCache::Subject& subject, PixelRect extent, const DrawState& state,
                         const Paint& paintRaster, Raster::Start start) {
  const int x = nearestPixel(state.matrix.tx);
  const int y = nearestPixel(state.matrix.ty);
  const PixelRect seen = extent.intersection(shifted(state.clip, -x, -y));
  if (seen.empty()) return;
  // Counted in 64 bits, as the product can exceed an int. An extent of 3000 by 2500 is over the
  // limit and shrinks to the seen part; the key then changes as the object moves against the clip.
  if (std::int64_t{extent.width} * extent.height > MAX_RASTER_PIXELS) extent = seen;
  // The extent is part of the key, which keeps the chunks of one figure apart.
  const RasterKey key = withTint(subject.content.with(subject.scale, extent), state.tint);
  const Raster& raster = cache.fetch(key, subject, [&] {
    Raster made(extent, start);
    paintRaster(made);
    if (state.tint != nullptr) made.apply(*state.tint);
    return made;
  });
  addBlit({.raster = &raster, .identity = key, .area = shifted(extent, x, y), .x = x + extent.x, .y = y + extent.y},
          state);
}

void DrawList::addBlit(Blit blit, const DrawState& state) {
  // Callers need not cut their areas to the clip: it happens here, and a blit with nothing left is
  // dropped.
  blit.area = blit.area.intersection(state.clip);
  if (blit.area.empty()) return;
  blit.alpha = state.alpha;
  // The content key must be made before the identity is replaced below. It names the look without
  // the place, while the identity then takes in the place and the cut area.
  blit.content = blit.identity.with(blit.alpha);
  // A plain colour arrives without an identity, so its colour has to join here to tell it from
  // others.
  if (blit.raster == nullptr || blit.repeats) blit.content = blit.content.with(blit.color, blit.repeats);
  blit.identity = blit.placementAt(0, 0).with(blit.area);
  _blits.push_back(blit);
}

void DrawList::paintFigure(cairo_t* context, Raster& raster, const Figure& figure, const DrawState& state) {
  const double scale = scaleOf(state.matrix);
  addPath(context, figure);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  if (figure.fill && figure.fill->pattern) {
    if (figure.fill->pattern->rect().empty()) return;
    if (state.draft) return paintDraftPattern(context, raster, figure, linearPart(state.matrix));
    setSourcePicture(context, *figure.fill->pattern, scale, true, false);
    // The path is preserved for the outline, and after that for the stroke.
    cairo_fill_preserve(context);
    // Patterned figures are laid edge to edge; a little overlap keeps the ground from showing between them.
    cairo_set_line_width(context, OUTLINE_PIXELS / scale);
    cairo_stroke_preserve(context);
  } else if (figure.fill) {
    setSourceColor(context, figure.fill->color, figure.fill->alpha);
    cairo_fill_preserve(context);
  }
  if (figure.stroke) {
    setSourceColor(context, figure.stroke->color, figure.stroke->alpha);
    // At least one pixel wide: at scale 0.25, a line of 0.5 units is drawn with 4.
    cairo_set_line_width(context, std::max(figure.stroke->width, 1 / scale));
    cairo_stroke(context);
  }
}

void DrawList::paintPicture(cairo_t* context, const Picture& picture, const Matrix& matrix, bool draft) {
  transform(context, matrix);
  setSourcePicture(context, picture, scaleOf(matrix), false, draft);
  // Replaces what the raster held within the picture's rectangle, so transparent pixels come out
  // transparent.
  cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
  cairo_rectangle(context, 0, 0, picture.width(), picture.height());
  cairo_fill(context);
}

// Bilinear sampling is many times quicker than a true shrinking filter, and as good down to half size; below that it
// starts from a halved copy. The picture's own pixels are read only when there is no such copy yet, since a packed
// picture must be unpacked for them.
cairo_surface_t* DrawList::samplingSource(const Picture& picture, double scale, bool draft, Surface& whole) {
  cairo_surface_t* source = nullptr;
  const auto wholePicture = [&] {
    whole = surfaceOf(picture);
    return whole.get();
  };
  int width = picture.width() * picture.density();
  int height = picture.height() * picture.density();
  // A picture 100 wide at density 2 has 200 pixels. At scale 0.4 it needs 40, which is below 99.8
  // and 49.9 but not below 24.95, so two halvings leave 50 pixels. Drafts skip this and read the
  // whole picture.
  for (int level = 1; !draft && scale * picture.width() < 0.499 * width && width > 1; ++level) {
    const RasterKey key = RasterKey().with(picture.revision(), -level);
    // A halving starts from the one before it, so the whole picture is read for the first alone,
    // and not even then if that is cached.
    const Raster& half = cache.fetch(
        key, {.content = key}, [&] { return halved(source != nullptr ? source : wholePicture(), width, height); });
    source = half.surface().get();
    width = half.extent().width;
    height = half.extent().height;
  }
  return source != nullptr ? source : wholePicture();
}

void DrawList::setSourcePicture(cairo_t* context, const Picture& picture, double scale, bool repeats, bool draft) {
  // Must live until the source is set, since the returned surface may be the one it holds.
  Surface whole;
  cairo_surface_t* source = samplingSource(picture, scale, draft, whole);
  cairo_set_source_surface(context, source, 0, 0);
  // Takes the picture's units to the source's pixels, so that a halved or denser copy covers the
  // same place: 50 pixels for a width of 100 give 0.5.
  const cairo_matrix_t toSource{1.0 * cairo_image_surface_get_width(source) / picture.width(),   0, 0,
                                1.0 * cairo_image_surface_get_height(source) / picture.height(), 0, 0};
  cairo_pattern_set_matrix(cairo_get_source(context), &toSource);
  setSampling(context, repeats, draft);
}

void DrawList::paint(cairo_t* context, std::span<const Blit> blits, const PixelRect& area) {
  for (const Blit& blit : blits) {
    // Painting can be limited to part of the frame, and blits outside that part cost one test.
    const PixelRect part = blit.area.intersection(area);
    if (part.empty()) continue;
    if (blit.fill != nullptr) {
      paintFill(context, blit, part);
      continue;
    }
    cairo_rectangle(context, part.x, part.y, part.width, part.height);
    if (blit.raster == nullptr) {
      setSourceColor(context, blit.color, blit.alpha);
      cairo_fill(context);
      continue;
    }
    cairo_set_source_surface(context, blit.raster->surface().get(), blit.x, blit.y);
    if (blit.repeats) cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_REPEAT);
    if (blit.alpha >= 1) {
      cairo_fill(context);
    } else {
      // Painting with an opacity fills the whole clip, so the path becomes the clip.
      cairo_clip(context);
      cairo_paint_with_alpha(context, blit.alpha);
      // This drops any clip of the caller's too, so `area` is what bounds the painting.
      cairo_reset_clip(context);
    }
  }
}

// Every pixel whose centre lies in the figure takes the pattern's nearest pixel. Each row's span and its first sample
// are found from the blit alone, so that any part of it comes out as it would within the whole.
void DrawList::paintFill(cairo_t* context, const Blit& blit, const PixelRect& area) {
  cairo_surface_t* target = cairo_get_target(context);
  double originX = 0;
  double originY = 0;
  // Finds where the list's origin lies on the target. Only this offset is used, so the context
  // must be neither scaled nor turned.
  cairo_user_to_device(context, &originX, &originY);
  const int toTargetX = nearestPixel(originX);
  const int toTargetY = nearestPixel(originY);
  // The target in the list's coordinates. Cutting the area to it keeps the writes below within the
  // target's pixels.
  const PixelRect targetArea{-toTargetX, -toTargetY, cairo_image_surface_get_width(target),
                             cairo_image_surface_get_height(target)};
  const PixelRect painted = area.intersection(targetArea);
  if (painted.empty()) return;
  // Cairo must finish its own drawing before the pixels are touched directly, and must be told
  // afterwards which of them changed.
  cairo_surface_flush(target);
  auto* const pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target));
  const std::size_t rowLength = cairo_image_surface_get_stride(target) / sizeof(std::uint32_t);

  const PatternFill& fill = *blit.fill;
  const Picture& pattern = *fill.pattern;
  const auto source = pattern.storedPixels();
  const std::uint64_t width = pattern.width() * pattern.density();
  const std::uint64_t height = pattern.height() * pattern.density();
  // Scaled so that one repeat of the pattern measures 1, which leaves the fraction as the place
  // within it.
  const Matrix toSource = fill.toFigure.then(Matrix::scaling(1.0 / pattern.width(), 1.0 / pattern.height()));
  // Fractions are held as parts of 2 to the power of 32, so the overflow of an unsigned addition
  // is the pattern's repeat, and a step backward wraps in the same way.
  const std::uint32_t stepU = wrappedFraction(toSource.a);
  const std::uint32_t stepV = wrappedFraction(toSource.b);
  const auto alpha = static_cast<std::uint32_t>(std::lround(std::clamp(blit.alpha, 0.0, 1.0) * 255));
  const int firstColumn = blit.area.x - blit.x;
  const int endColumn = blit.area.right() - blit.x;
  for (int y = painted.y; y < painted.bottom(); ++y) {
    // Half a pixel is added because samples are taken at pixel centres.
    const double row = y - blit.y + 0.5;
    const Point start = fill.toFigure.apply(Point{0.5, row});
    auto [first, end] = std::pair{firstColumn, endColumn};
    narrowToSpan(first, end, start.x, fill.toFigure.a, fill.box.x, fill.box.right());
    narrowToSpan(first, end, start.y, fill.toFigure.b, fill.box.y, fill.box.bottom());
    const int from = std::max(first, painted.x - blit.x);
    const int to = std::min(end, painted.right() - blit.x);
    if (from >= to) continue;
    const Point sample = toSource.apply(Point{first + 0.5, row});
    // Counts on from the span's first sample with the same integer steps that the loop takes, so a
    // partial repaint meets the very samples of a full one.
    auto u = static_cast<std::uint32_t>(wrappedFraction(sample.x) + std::uint32_t(from - first) * stepU);
    auto v = static_cast<std::uint32_t>(wrappedFraction(sample.y) + std::uint32_t(from - first) * stepV);
    std::uint32_t* out = &pixels[std::size_t(y + toTargetY) * rowLength + blit.x + from + toTargetX];
    // Multiplying by the size and keeping the upper 32 bits gives the pixel's index: half of the
    // range in a pattern 100 wide is column 50. The index stays below the size, so no bounds test
    // is needed.
    for (int column = from; column < to; ++column, u += stepU, v += stepV, ++out) {
      *out = over(source[(v * height >> 32) * width + (u * width >> 32)], *out, alpha);
    }
  }
  cairo_surface_mark_dirty_rectangle(target, painted.x + toTargetX, painted.y + toTargetY, painted.width,
                                     painted.height);
}

}  // namespace velmora
