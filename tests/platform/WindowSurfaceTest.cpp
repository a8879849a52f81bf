#include <cstring>
#include <memory>

#include <gmock/gmock.h>

#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/display/Picture.h"
#include "platform/host/Window.h"

namespace velmora {
namespace {

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfaceHandle surfaceIn(Uint32 format, int width, int height, Uint8 fill) {
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), &SDL_FreeSurface);
  std::memset(surface->pixels, fill, std::size_t(surface->pitch) * height);
  return surface;
}

// A window's pixels come in several formats; the one that the frame shares is copied straight, and every other is
// converted. Either way, what lands in the areas shown must be SDL's own conversion of the frame, and nothing else
// may change. The areas have odd widths, one lies partly beyond the window, and one is empty.
TEST(WindowSurfaceTest, ShowingAreasOfAFrameGivesTheWindowSdlsConversionOfThemInEveryFormat) {
  const Runtime runtime;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  constexpr int WIDTH = 61;
  constexpr int HEIGHT = 37;
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, WIDTH, HEIGHT, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();

  Random random(3);
  const auto frame = make<Picture>(WIDTH, HEIGHT, 1);
  for (std::uint32_t& pixel : frame->editStoredPixels()) pixel = 0xFF000000 | random.below(0x1000000);
  const std::vector<PixelRect> areas{{0, 0, WIDTH, 3}, {5, 7, 13, 9}, {50, 30, 20, 20}, {20, 20, 0, 5}, {1, 12, 1, 1}};

  for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGR888,
                              SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_RGB24}) {
    const SurfaceHandle shown = surfaceIn(format, WIDTH, HEIGHT, 0x5A);
    showAreas(*window, *shown, *frame, areas);

    const SurfaceHandle converted = surfaceIn(format, WIDTH, HEIGHT, 0x5A);
    ASSERT_EQ(SDL_ConvertPixels(WIDTH, HEIGHT, SDL_PIXELFORMAT_RGB888, frame->storedPixels().data(), WIDTH * 4, format,
                                converted->pixels, converted->pitch),
              0);
    const SurfaceHandle untouched = surfaceIn(format, WIDTH, HEIGHT, 0x5A);
    const int bytes = shown->format->BytesPerPixel;
    for (int y = 0; y < HEIGHT; ++y) {
      for (int x = 0; x < WIDTH; ++x) {
        const bool inArea = std::ranges::any_of(areas, [&](const PixelRect& area) {
          return area.contains({1.0 * x, 1.0 * y});
        });
        const SurfaceHandle& expected = inArea ? converted : untouched;
        const auto at = [&](const SurfaceHandle& surface) {
          return static_cast<const std::byte*>(surface->pixels) + y * surface->pitch + x * bytes;
        };
        ASSERT_EQ(std::memcmp(at(shown), at(expected), bytes), 0)
            << SDL_GetPixelFormatName(format) << " at " << x << ", " << y;
      }
    }
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace velmora
