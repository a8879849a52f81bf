#include "bench/PlainBlits.h"

#include <map>

#include <SDL.h>
#include <cairo.h>

#include "platform/display/Bitmap.h"
#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"

namespace velmora {
namespace {

class CairoBlits {
 public:
  explicit CairoBlits(Stage& stage) : screen({0, 0, stage.stageWidth(), stage.stageHeight()}) {
    list.addContent(stage, {.clip = screen.extent()});
  }

  void draw() const {
    const Context context = screen.context();
    cairo_paint(context.get());
    for (const Blit& blit : list.blits()) {
      if (blit.raster == nullptr) continue;
      cairo_set_source_surface(context.get(), blit.raster->surface().get(), blit.x, blit.y);
      if (blit.repeats) cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_REPEAT);
      cairo_paint(context.get());
    }
  }

 private:
  RasterCache cache;
  DrawList list{cache};
  Raster screen;
};

class SdlSprites {
 public:
  explicit SdlSprites(Stage& stage)
      : screen(SDL_CreateRGBSurfaceWithFormat(0, stage.stageWidth(), stage.stageHeight(), 32, SDL_PIXELFORMAT_RGB888),
               &SDL_FreeSurface),
        renderer(SDL_CreateSoftwareRenderer(screen.get()), &SDL_DestroyRenderer) {
    collect(stage);
  }

  void draw() const {
    SDL_RenderClear(renderer.get());
    for (const auto& [texture, place] : sprites) SDL_RenderCopy(renderer.get(), texture, nullptr, &place);
    SDL_RenderFlush(renderer.get());
  }

 private:
  void collect(const DisplayObject& object) {
    if (!object.visible()) return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
      for (const auto& child : sprite->children()) collect(*child);
    }
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    if (bitmap == nullptr || bitmap->picture() == nullptr) return;
    const PixelRect place = coveringPixels(bitmap->globalBounds());
    if (!place.intersects({0, 0, screen->w, screen->h})) return;
    sprites.emplace_back(textureOf(*bitmap->picture()), SDL_Rect{place.x, place.y, place.width, place.height});
  }

  SDL_Texture* textureOf(const Picture& picture) {
    SDL_Texture*& texture = textures[&picture];
    if (texture != nullptr) return texture;
    const int width = picture.width() * picture.density();
    texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width,
                                picture.height() * picture.density());
    SDL_UpdateTexture(texture, nullptr, picture.storedPixels().data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
  }

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> screen;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;  // Owns the textures.
  std::map<const Picture*, SDL_Texture*> textures;
  std::vector<std::pair<SDL_Texture*, SDL_Rect>> sprites;
};

}  // namespace

Yardstick plainCairoBlits(Stage& stage) {
  return {"plain blits", [blits = std::make_shared<CairoBlits>(stage)] { blits->draw(); }};
}

Yardstick sdlSoftwareRenderer(Stage& stage) {
  return {"SDL renderer", [sprites = std::make_shared<SdlSprites>(stage)] { sprites->draw(); }};
}

}  // namespace velmora
