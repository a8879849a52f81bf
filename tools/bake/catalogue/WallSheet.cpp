#include "catalogue/WallSheet.h"

#include <optional>

#include "model/Geometry.h"

namespace velmora::bake {
namespace {

constexpr int WIDTH = 80, FACE_WIDTH = 64, TALL = 256, SHORT = 48, TOP_ROWS = 40;
/// The game enlarges each block by this much but steps on by its plain length, so the paper is drawn that much
/// narrower.
constexpr float OVERLAP = 1.025f;
constexpr Vec TOP_COLOUR{1, .965f, .9f}, FACE_LIGHT{.98f, .965f, .96f}, END_LIGHT{.84f, .81f, .8f};

Vec paperAt(const Image& paper, float along, float height) {
  const int x = static_cast<int>(along * OVERLAP * DENSITY) % paper.width();
  const Rgba c = paper.pixel(x, std::min(static_cast<int>(height * DENSITY), paper.height() - 1));
  return {c.red, c.green, c.blue};
}

/// The colour at a logical point of a block, whose top face has the corners (16, 0), (80, 32), (64, 40) and (0, 8).
std::optional<Vec> blockAt(const Image& paper, float x, float y, float height) {
  const bool onEnd = x >= FACE_WIDTH;
  const float belowTop = y - (onEnd ? 72 - x / 2 : 8 + x / 2);
  if (belowTop < 0) return y >= std::abs(x - 16) / 2 ? std::optional(TOP_COLOUR) : std::nullopt;
  if (belowTop > height) return std::nullopt;
  const Vec colour = belowTop < 2 ? TOP_COLOUR : paperAt(paper, x, height - belowTop);
  return colour * (onEnd ? END_LIGHT : FACE_LIGHT);
}

void drawBlock(Image& sheet, const Image& paper, int firstRow, int height) {
  constexpr float OFFSETS[] = {.125f, .375f, .625f, .875f};
  for (int y = 0; y < (height + TOP_ROWS) * DENSITY; ++y)
    for (int x = 0; x < sheet.width(); ++x) {
      Vec sum;
      float hits = 0;
      for (const float offset : OFFSETS) {
        const auto colour = blockAt(paper, (static_cast<float>(x) + .5f) / DENSITY,
                                    (static_cast<float>(y) + offset) / DENSITY, static_cast<float>(height));
        sum = sum + colour.value_or(Vec{});
        hits += colour ? 1 : 0;
      }
      if (hits > 0)
        sheet.setPixel(x, firstRow * DENSITY + y,
                       {sum.x / hits, sum.y / hits, sum.z / hits, hits / std::size(OFFSETS)});
    }
}

}  // namespace

Image wallSheet(const Image& paper) {
  Image sheet(WIDTH * DENSITY, (TALL + SHORT + 2 * TOP_ROWS) * DENSITY);
  drawBlock(sheet, paper, 0, TALL);
  drawBlock(sheet, paper, TALL + TOP_ROWS, SHORT);
  return sheet;
}

}  // namespace velmora::bake
