// A frame as a flat list of whole-pixel blits. Whatever needs scaling, tinting, typesetting or filtering is drawn once
// into the raster cache, so painting a frame only copies, and comparing two lists tells what has to be painted again.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/display/RasterCache.h"

namespace velmora {

class DisplayObject;
class Graphics;
struct Figure;

/// What an object inherits from its ancestors.
struct DrawState {
  /// To the target's pixels.
  Matrix matrix;
  PixelRect clip;
  double alpha = 1;
  /// Null when the colours are unchanged.
  const ColorTransform* tint = nullptr;
  /// Pictures are scaled the quick way, without smoothing.
  bool draft = false;
};

/// A figure filled with the nearest pixels of a repeating picture, drawn straight into the target: while a zoom goes
/// on, each frame has a scale of its own, and a raster of it would be drawn once and copied once.
struct PatternFill {
  const Picture* pattern;
  /// From the target's pixels, counted from the blit's `x` and `y`, to the figure's coordinates.
  Matrix toFigure;
  Rect box;
};

struct Blit {
  /// Stands for what the blit shows and where, whatever part of it is clipped away, as if it lay `dx`, `dy` further.
  RasterKey placementAt(int dx, int dy) const;
  /// Whether its pixels move with its place; a plain colour looks the same wherever it lies.
  bool isPlaced() const { return raster != nullptr || fill != nullptr; }

  /// Null for a plain colour.
  const Raster* raster = nullptr;
  /// Set, in place of a raster, for a pattern drawn straight into the target.
  const PatternFill* fill = nullptr;
  /// Stands for all the other fields.
  RasterKey identity;
  /// Stands for all the fields but the place: equal for two blits that show the same pixels in different places.
  RasterKey content;
  PixelRect area;
  /// Where the raster's first pixel, or the fill's origin, goes.
  int x = 0;
  int y = 0;
  double alpha = 1;
  Rgb color = 0;
  bool repeats = false;
};

class DrawList {
 public:
  using Painter = std::function<void(_cairo*, Raster&)>;

  explicit DrawList(RasterCache& cache) : cache(cache) {}

  /// A child of the object that `parent` describes.
  void addChild(const DisplayObject& object, const DrawState& parent);
  /// The object that `state` describes, with its filters.
  void addContent(const DisplayObject& object, const DrawState& state);
  void addPicture(const Picture& picture, const DrawState& state);
  void addGraphics(const Graphics& graphics, const DrawState& state);
  /// Free drawing within `bounds`, in the object's coordinates. The painter runs only when `key` is new.
  void addPainting(RasterKey key, const Rect& bounds, const DrawState& state, const Painter& painter);

  const std::vector<Blit>& blits() const { return _blits; }
  /// How many of the first blits a backdrop and what lies below it make; none without a backdrop.
  std::size_t backdropEnd() const { return _backdropEnd; }
  void clear() {
    _blits.clear();
    fills.clear();
    _backdropEnd = 0;
  }
  void paint(_cairo* context, const PixelRect& area) const { paint(context, _blits, area); }
  static void paint(_cairo* context, std::span<const Blit> blits, const PixelRect& area);

 private:
  void addStyledChild(const DisplayObject& object, const DrawState& parent, DrawState state);
  void addGroup(const DisplayObject& object, const DrawState& state, const std::optional<Mask>& roundMask);
  void addFigure(RasterKey key, const Figure& figure, const DrawState& state);
  /// `draft` tells whether the painting samples pictures, and so differs in a draft.
  void addPainting(RasterKey key, const Rect& bounds, const DrawState& state, bool draft, const Painter& painter);
  /// Whether the turned box's pattern repeats upright on the screen, and so has been added.
  bool addUprightPattern(RasterKey key, const Figure& figure, const DrawState& state);
  /// The pattern as `matrix` shows it, one repeat laid out upright, and its key; null when it repeats only turned.
  const Raster* uprightTile(const Picture& pattern, const Matrix& matrix, RasterKey& tileKey);
  void addTiles(const Picture& pattern, const PixelRect& area, const DrawState& state);
  void addPatternFill(const Figure& figure, const DrawState& state);
  static void paintFill(_cairo* context, const Blit& blit, const PixelRect& area);
  template <class Paint>
  void addRaster(const RasterCache::Subject& subject, PixelRect extent, const DrawState& state,
                 const Paint& paintRaster, Raster::Start start = Raster::Start::CLEAR);
  void addBlit(Blit blit, const DrawState& state);

  void paintFigure(_cairo* context, Raster& raster, const Figure& figure, const DrawState& state);
  void paintPicture(_cairo* context, const Picture& picture, const Matrix& matrix, bool draft);
  /// The surface to sample the picture from at `scale`; `whole` keeps the picture's own surface while it is used.
  _cairo_surface* samplingSource(const Picture& picture, double scale, bool draft, Surface& whole);
  void setSourcePicture(_cairo* context, const Picture& picture, double scale, bool repeats, bool draft);

  RasterCache& cache;
  std::vector<Blit> _blits;
  /// The blits point into it.
  std::deque<PatternFill> fills;
  std::size_t _backdropEnd = 0;
};

}  // namespace velmora
