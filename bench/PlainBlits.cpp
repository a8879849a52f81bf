/*
 * Draws the content of one stage in several simpler ways and hands out each way as a Yardstick, a
 * name with a closure that draws one frame. The Cairo blits and the two SDL classes read the stage
 * once, when they are made, and their draws replay the list built then. CairoScene can also be
 * told to read the stage again, and FrameShift takes nothing from it but its size. The closures
 * share ownership of their object, so it lives as long as they do. The Presenter stands apart and
 * puts finished frames into an SDL window.
 */
#include "bench/PlainBlits.h"

#include <cstring>
#include <map>
#include <unordered_map>

#include <SDL.h>
#include <cairo.h>

#include "platform/display/Bitmap.h"
#include "platform/display/DrawList.h"
#include "platform/display/Graphics.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/host/Window.h"

namespace velmora {
namespace {

// The list is filled once, in the constructor, so each draw repeats the same blits whatever
// happens on the stage later. The list is built on the cache, so the cache is declared before it
// and destroyed after it.
class CairoBlits {
 public:
  explicit CairoBlits(Stage& stage) : screen({0, 0, stage.stageWidth(), stage.stageHeight()}) {
    list.addContent(stage, {.clip = screen.extent()});
  }

  void draw() const {
    const Context context = screen.context();
    // No source is set before this paint, so it uses the context's own, which in a fresh Cairo
    // context is opaque black.
    cairo_paint(context.get());
    for (const Blit& blit : list.blits()) {
      // A blit without a raster carries only an area and a colour. SdlBlits fills it; here it is
      // left out, so only the copying of rasters is timed.
      if (blit.raster == nullptr) continue;
      cairo_set_source_surface(context.get(), blit.raster->surface().get(), blit.x, blit.y);
      // The extend belongs to the pattern that the call above has just made, so it has to be set
      // again for each repeating blit, and after the source.
      if (blit.repeats) cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_REPEAT);
      cairo_paint(context.get());
    }
  }

 private:
  RasterCache cache;
  DrawList list{cache};
  Raster screen;
};

/// The bitmaps on screen and where they go, in the order they are drawn.
template <class Use>
void forEachBitmap(const DisplayObject& object, const Use& use) {
  // Returning before the children are visited hides everything below an invisible object too.
  if (!object.visible()) return;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    for (const auto& child : sprite->children()) forEachBitmap(*child, use);
  }
  const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
  if (bitmap != nullptr && bitmap->picture() != nullptr) use(*bitmap);
}

// A software renderer that draws into a surface in memory, with one texture for each source. The
// renderer draws on the surface, so it is declared after it and destroyed first.
class SdlSoftware {
 public:
  explicit SdlSoftware(Stage& stage)
      : screen(SDL_CreateRGBSurfaceWithFormat(0, stage.stageWidth(), stage.stageHeight(), 32, SDL_PIXELFORMAT_RGB888),
               &SDL_FreeSurface),
        renderer(SDL_CreateSoftwareRenderer(screen.get()), &SDL_DestroyRenderer) {}

 protected:
  // The source's address is the key, so its pixels are uploaded on the first call only; a later
  // call with the same source gets that texture back, whatever its other arguments say. The pixels
  // are copied and need not outlive the call.
  SDL_Texture* textureOf(const void* source, int width, int height, const void* pixels, int pitch) {
    // A new key starts as null, and the assignment through this reference fills its slot in the
    // map.
    SDL_Texture*& texture = textures[source];
    if (texture != nullptr) return texture;
    texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels, pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
  }

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> screen;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;  // Owns the textures.
  std::map<const void*, SDL_Texture*> textures;
};

/// Copies, and tiles, the same rasters as the plain blits.
class SdlBlits : SdlSoftware {
 public:
  // All tiling and clipping is worked out here, so that draw has nothing left to do but fill and
  // copy.
  explicit SdlBlits(Stage& stage) : SdlSoftware(stage) {
    list.addContent(stage, {.clip = {0, 0, stage.stageWidth(), stage.stageHeight()}});
    for (const Blit& blit : list.blits()) {
      if (blit.raster == nullptr) {
        parts.push_back({nullptr, {}, toSdl(blit.area), blit.color, blit.alpha});
        continue;
      }
      const PixelRect extent = blit.raster->extent();
      cairo_surface_t* surface = blit.raster->surface().get();
      SDL_Texture* texture = textureOf(blit.raster, extent.width, extent.height, cairo_image_surface_get_data(surface),
                                       cairo_image_surface_get_stride(surface));
      // A raster that does not repeat must be placed once. If it overlaps its area, a step of both
      // widths together leads past the area's right edge, and the loop ends after one turn.
      const int stepX = blit.repeats ? extent.width : blit.area.width + extent.width;
      const int stepY = blit.repeats ? extent.height : blit.area.height + extent.height;
      // Skips the whole tiles that lie before the area. With blit.x 0, tiles 64 wide and an area
      // from 200, 200 / 64 * 64 gives 192 as the first tile's left edge. Without repeats the
      // product is 0 and the start is blit.x itself.
      const int firstX = blit.x + (blit.area.x - blit.x) / extent.width * extent.width * blit.repeats;
      const int firstY = blit.y + (blit.area.y - blit.y) / extent.height * extent.height * blit.repeats;
      for (int y = firstY; y < blit.area.bottom(); y += stepY) {
        for (int x = firstX; x < blit.area.right(); x += stepX) {
          // The part of the tile inside the area. The tile at 192 above, cut to an area from 200,
          // leaves 56 columns, read from column 8 of the texture.
          const PixelRect piece = PixelRect{x, y, extent.width, extent.height}.intersection(blit.area);
          if (piece.empty()) continue;
          parts.push_back(
              {texture, {piece.x - x, piece.y - y, piece.width, piece.height}, toSdl(piece), 0, blit.alpha});
        }
      }
    }
  }

  void draw() const {
    SDL_RenderClear(renderer.get());
    for (const Part& part : parts) {
      if (part.texture == nullptr) {
        // The colour is packed as red, green and blue from the top: 0x336699 gives 0x33, 0x66 and
        // 0x99. An alpha of 0.5 becomes 127, as the cast drops the fraction.
        SDL_SetRenderDrawColor(renderer.get(), part.color >> 16 & 0xFF, part.color >> 8 & 0xFF, part.color & 0xFF,
                               static_cast<Uint8>(part.alpha * 255));
        SDL_RenderFillRect(renderer.get(), &part.place);
      } else {
        // The alpha is kept in the texture, which several parts may share, so it is set before
        // each copy.
        SDL_SetTextureAlphaMod(part.texture, static_cast<Uint8>(part.alpha * 255));
        SDL_RenderCopy(renderer.get(), part.texture, &part.source, &part.place);
      }
    }
    // SDL may queue the calls above; the flush makes it carry them out within the turn that is
    // being timed.
    SDL_RenderFlush(renderer.get());
  }

 private:
  // A null texture marks a plain coloured area. The source is in the texture's own pixels and the
  // place in the screen's; both have the same size, so nothing is scaled.
  struct Part {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_Rect place;
    Rgb color;
    double alpha;
  };

  static SDL_Rect toSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

  RasterCache cache;
  DrawList list{cache};
  std::vector<Part> parts;
};

// Textures keep the stored size of their pictures, so SDL scales them in each copy, which is the
// work that SdlBlits has done beforehand.
class SdlSprites : SdlSoftware {
 public:
  explicit SdlSprites(Stage& stage) : SdlSoftware(stage) { collect(stage); }

  void draw() const {
    SDL_RenderClear(renderer.get());
    for (const auto& [texture, place] : sprites) SDL_RenderCopy(renderer.get(), texture, nullptr, &place);
    SDL_RenderFlush(renderer.get());
  }

 private:
  void collect(const Stage& stage) {
    forEachBitmap(stage, [&](const Bitmap& bitmap) {
      // Only the upright bounds are kept: a turned bitmap is drawn as its picture stretched over
      // them.
      const PixelRect place = coveringPixels(bitmap.globalBounds());
      // Checked before textureOf, so that a picture wholly off the screen costs no texture.
      if (!place.intersects({0, 0, screen->w, screen->h})) return;
      const Picture& picture = *bitmap.picture();
      // The stored pixels are finer than the picture's units by its density: a picture 64 wide at
      // density 2 has rows of 128 pixels, or 512 bytes.
      const int width = picture.width() * picture.density();
      sprites.emplace_back(
          textureOf(&picture, width, picture.height() * picture.density(), picture.storedPixels().data(), width * 4),
          SDL_Rect{place.x, place.y, place.width, place.height});
    });
  }

  std::vector<std::pair<SDL_Texture*, SDL_Rect>> sprites;
};

/// The pictures of the frame drawn straight from their stored pixels through their whole transform, as a renderer
/// without scaled copies would: each bitmap, and each figure with its pattern or colour, in the stage's order. It
/// follows the stage: `collect` takes in what is on screen now.
class CairoScene {
 public:
  CairoScene(Stage& stage, SceneDrawing drawing)
      : stage(stage),
        screen({0, 0, stage.stageWidth(), stage.stageHeight()}),
        filter(drawing.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST),
        // A draft's patterned floors have the hard edges of their nearest pixels.
        patternEdges(drawing.smooth ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE),
        figures(drawing.figures) {
    collect();
  }

  // The parts point at figures inside the stage's drawings, so after a change to those this must
  // run before the next draw. The copies of pictures are kept, and one seen before is not copied
  // again.
  void collect() {
    parts.clear();
    collect(stage, 1);
  }

  void draw() const {
    const Context context = screen.context();
    cairo_paint(context.get());
    for (const Part& part : parts) {
      // Each part's matrix is absolute, so the context is put back after it; otherwise the
      // transforms would pile up.
      cairo_save(context.get());
      transform(context.get(), part.matrix);
      if (part.figure != nullptr) {
        drawFigure(context.get(), *part.figure, part.alpha);
      } else if (part.surface != nullptr) {
        // The surface is in stored pixels, so at density 2 its 128 columns are shrunk to the 64
        // units that the matrix expects.
        cairo_scale(context.get(), 1.0 / part.density, 1.0 / part.density);
        cairo_set_source_surface(context.get(), part.surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(context.get()), filter);
        cairo_paint_with_alpha(context.get(), part.alpha);
      }
      cairo_restore(context.get());
    }
  }

 private:
  struct Part {
    Matrix matrix;
    double alpha;
    /// Null for a bitmap.
    const Figure* figure = nullptr;
    cairo_surface_t* surface = nullptr;
    int density = 1;
  };

  // Alpha multiplies on the way down: a child at 0.5 in a sprite at 0.5 is drawn at 0.25. At 0 the
  // whole branch is left out.
  void collect(const DisplayObject& object, double alpha) {
    alpha *= object.alpha();
    if (!object.visible() || alpha <= 0) return;
    // This decides about the object's own drawing only. Children are visited in any case and
    // tested by their own bounds.
    const bool onScreen = object.globalBounds().intersects(toRect(screen.extent()));
    if (const auto* shape = dynamic_cast<const Shape*>(&object); shape != nullptr && onScreen && figures) {
      if (const Graphics* drawing = shape->drawing()) {
        for (const Figure& figure : drawing->figures()) {
          // A figure with neither a stroke nor a fill that shows would cost a path for nothing.
          if (figure.stroke || (figure.fill && figure.fill->alpha > 0)) {
            // Copied now because draw is const and looks the copy up with at(), which throws when
            // there is none.
            if (figure.fill && figure.fill->pattern) copyOf(*figure.fill->pattern);
            parts.push_back({.matrix = object.globalMatrix(), .alpha = alpha, .figure = &figure});
          }
        }
      }
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
      for (const auto& child : sprite->children()) collect(*child, alpha);
    }
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    if (bitmap != nullptr && bitmap->picture() != nullptr && onScreen) {
      const Picture& picture = *bitmap->picture();
      parts.push_back(
          {.matrix = object.globalMatrix(), .alpha = alpha, .surface = copyOf(picture), .density = picture.density()});
    }
  }

  // Each fill preserves the path, since the stroke that may follow needs the same one; the stroke
  // then uses it up.
  void drawFigure(cairo_t* context, const Figure& figure, double alpha) const {
    addPath(context, figure);
    if (figure.fill && figure.fill->pattern) {
      const Picture& pattern = *figure.fill->pattern;
      cairo_set_source_surface(context, copies.at(pattern.revision()).get(), 0, 0);
      // A pattern's matrix leads from the drawing's units to the pattern's pixels, so it
      // multiplies by the density where draw divides: at density 2, unit 10 reads stored pixel 20.
      const cairo_matrix_t toStored{1.0 * pattern.density(), 0, 0, 1.0 * pattern.density(), 0, 0};
      cairo_pattern_set_matrix(cairo_get_source(context), &toStored);
      cairo_pattern_set_filter(cairo_get_source(context), filter);
      cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_REPEAT);
      cairo_set_antialias(context, patternEdges);
      if (alpha >= 1) {
        cairo_fill_preserve(context);
      } else {
        // A Cairo fill takes no alpha of its own, so the pattern is painted through the figure as
        // a clip. The restore lifts the clip before the stroke, while the path, which is not part
        // of the saved state, stays.
        cairo_save(context);
        cairo_clip_preserve(context);
        cairo_paint_with_alpha(context, alpha);
        cairo_restore(context);
      }
    } else if (figure.fill) {
      setSourceColor(context, figure.fill->color, figure.fill->alpha * alpha);
      cairo_fill_preserve(context);
    }
    if (figure.stroke) {
      setSourceColor(context, figure.stroke->color, figure.stroke->alpha * alpha);
      cairo_set_line_width(context, figure.stroke->width);
      cairo_stroke(context);
    }
  }

  /// The game may let go of a picture's pixels at any frame; the yardstick keeps its own.
  cairo_surface_t* copyOf(const Picture& picture) {
    // Keyed by revision, so a picture with a new revision gets a new copy.
    Surface& copy = copies[picture.revision()];
    if (copy) return copy.get();
    const auto pixels = picture.storedPixels();
    const int width = picture.width() * picture.density();
    const int height = picture.height() * picture.density();
    copy.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // A single memcpy is right only when rows have no padding and the count of pixels matches.
    // Otherwise the surface stays as Cairo creates it, transparent.
    if (cairo_image_surface_get_stride(copy.get()) == width * 4 && pixels.size() == std::size_t(width) * height) {
      // Cairo requires a flush before its pixels are touched directly, and the mark afterwards to
      // know that they changed.
      cairo_surface_flush(copy.get());
      std::memcpy(cairo_image_surface_get_data(copy.get()), pixels.data(), pixels.size_bytes());
      cairo_surface_mark_dirty(copy.get());
    }
    return copy.get();
  }

  static Rect toRect(const PixelRect& rect) {
    return {1.0 * rect.x, 1.0 * rect.y, 1.0 * rect.width, 1.0 * rect.height};
  }

  Stage& stage;
  Raster screen;
  cairo_filter_t filter;
  cairo_antialias_t patternEdges;
  bool figures;
  std::vector<Part> parts;
  // Owns the surfaces that the parts point to. Nothing is removed while the scene lives.
  std::unordered_map<std::uint64_t, Surface> copies;
};

// Moves one buffer to and fro, by 4 across and 2 down and then back, so that any number of turns
// does the same work.
class FrameShift {
 public:
  explicit FrameShift(Stage& stage)
      : width(stage.stageWidth()), height(stage.stageHeight()), pixels(std::size_t(width) * height) {}

  void draw() {
    const int dx = std::exchange(step, -step);
    const int dy = dx / 2;
    // Fills row y from the row dy above it, moved by dx. With dx 4, columns from 0 go to columns
    // from 4; with -4 it is the reverse. The width must be at least the step, as the difference
    // becomes an unsigned size.
    const auto row = [&](int y) {
      const int from = std::max(-dx, 0);
      const int to = std::max(dx, 0);
      std::memmove(&pixels[std::size_t(y) * width + to], &pixels[std::size_t(y - dy) * width + from],
                   std::size_t(width - std::abs(dx)) * sizeof(std::uint32_t));
    };
    // Rows are read from the buffer being written. Moving down, the lowest row goes first; from
    // the top, row 0 would be copied to row 2 and then from there to row 4. Moving up needs the
    // opposite order.
    if (dy > 0) {
      for (int y = height - 1; y >= dy; --y) row(y);
    } else {
      for (int y = 0; y < height + dy; ++y) row(y);
    }
    // Keeps the compiler from dropping the moves, whose result nobody reads.
    benchmark::DoNotOptimize(pixels.data());
  }

 private:
  int width;
  int height;
  std::vector<std::uint32_t> pixels;
  int step = 4;
};

}  // namespace

// SDL picks its video driver when the subsystem starts, so the driver's hint has to come before
// that.
Presenter::Presenter(int width, int height) {
  if (SDL_getenv("DISPLAY") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // Asks for a window surface in plain memory, without a texture of a renderer behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  window = SDL_CreateWindow("bench", 0, 0, width, height, 0);
}

// The window goes before the subsystem it belongs to. SDL counts the starts of a subsystem, so
// this quit answers the one start in the constructor.
Presenter::~Presenter() {
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Presenter::present(const Picture& frame) { present(frame, {frame.rect()}); }

// The surface is asked for each time because SDL may replace it when the window changes. When
// there is none, nothing is shown.
void Presenter::present(const Picture& frame, const std::vector<PixelRect>& areas) {
  if (SDL_Surface* surface = SDL_GetWindowSurface(window)) showAreas(*window, *surface, frame, areas);
}

// The blits are prepared here, when the yardstick is made, and so stay out of the time of its
// draws. The other yardsticks do the same.
Yardstick plainCairoBlits(Stage& stage) {
  return {"plain blits", [blits = std::make_shared<CairoBlits>(stage)] { blits->draw(); }};
}

Yardstick sdlPreScaled(Stage& stage) {
  return {"SDL pre-scaled", [blits = std::make_shared<SdlBlits>(stage)] { blits->draw(); }};
}

Yardstick sdlScaling(Stage& stage) {
  return {"SDL scaling", [sprites = std::make_shared<SdlSprites>(stage)] { sprites->draw(); }};
}

Yardstick frameShift(Stage& stage) {
  return {"frame shift", [shift = std::make_shared<FrameShift>(stage)] { shift->draw(); }};
}

// Both closures hold the same scene, so what the second collects is what the first draws next.
Yardstick cairoScene(Stage& stage, std::string name, SceneDrawing drawing) {
  const auto scene = std::make_shared<CairoScene>(stage, drawing);
  return {std::move(name), [scene] { scene->draw(); }, [scene] { scene->collect(); }};
}

}  // namespace velmora
