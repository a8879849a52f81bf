/*
 * Looks up finishes by name and computes their patterns from a surface position alone, without any
 * stored image. Small helpers give lines, stripes, row offsets and smooth noise that repeat or
 * vary with whole steps of u and v, and patternAt combines them for each finish. The same position
 * always gives the same share.
 */
#include "model/Finish.h"

#include <utility>

#include "model/Geometry.h"

namespace velmora::bake {
namespace {

// Matte has no name here, so finishNamed("matte") finds nothing.
constexpr std::pair<std::string_view, Finish> NAMES[] = {
    {"gloss", Finish::Gloss},   {"metal", Finish::Metal},   {"glow", Finish::Glow},       {"glass", Finish::Glass},
    {"grain", Finish::Grain},   {"cloth", Finish::Cloth},   {"speckle", Finish::Speckle}, {"stripes", Finish::Stripes},
    {"bands", Finish::Bands},   {"checks", Finish::Checks}, {"gingham", Finish::Gingham}, {"dots", Finish::Dots},
    {"tiles", Finish::Tiles},   {"bricks", Finish::Bricks}, {"wicker", Finish::Wicker},   {"quilt", Finish::Quilt},
    {"zigzag", Finish::Zigzag}, {"marble", Finish::Marble},
};

// Rounds down rather than towards zero, so -.2 falls in cell -1 and patterns run on evenly across
// 0.
int whole(float v) { return static_cast<int>(std::floor(v)); }
float fraction(float v) { return v - std::floor(v); }
/// Distance to the nearest whole number.
float offGrid(float v) { return .5f - std::abs(fraction(v) - .5f); }
// Is 1 on whole numbers and fades out around `width`: for .05 it is full up to .03 away and gone
// from .07.
float line(float v, float width) { return 1 - smoothstep(width * .6f, width * 1.4f, offGrid(v)); }
// Is 1 where the fraction of v lies between about .25 and .75, with a hard edge.
float stripe(float v) { return line(v - .5f, .25f) > .5f ? 1.f : 0.f; }
// Shifts every other row by half a repeat. It holds for negative rows too, as the remainder is
// compared with 0 and not with 1.
float stagger(float v) { return whole(v) % 2 == 0 ? 0 : .5f; }

// Blends repeatable values at the four corners of a cell. Neighbouring cells share corners, so no
// seam shows between them.
float noise(float u, float v) {
  const int i = whole(u), j = whole(v);
  const float s = smoothstep(0, 1, fraction(u)), t = smoothstep(0, 1, fraction(v));
  return std::lerp(std::lerp(scatter(i, j), scatter(i + 1, j), s),
                   std::lerp(scatter(i, j + 1), scatter(i + 1, j + 1), s), t);
}

float marble(float u, float v) {
  // Veins run where this sum nears a whole number; the noise in it bends them, and the factor
  // below makes them fade in places.
  const float vein = offGrid(u * .6f + v + .9f * noise(u * 1.3f, v * 1.3f) + .2f * noise(u * 5, v * 5));
  return (1 - smoothstep(0, .09f, vein)) * noise(u + 7, v + 3);
}

float dots(float u, float v) {
  const float du = fraction(u + stagger(v)) - .5f, dv = fraction(v) - .5f;
  return 1 - smoothstep(.17f, .22f, std::sqrt(du * du + dv * dv));
}

float bricks(float u, float v) {
  // A brick is two repeats long and one high. Halving u also halves widths, so .035 here matches
  // the .07 of the level joints.
  const float along = u / 2 + stagger(v);
  // The scatter term gives each brick its own tint of at most .3, which stays below the full
  // joints.
  return std::max({line(along, .035f), line(v, .07f), .3f * scatter(whole(along), whole(v))});
}

float wicker(float u, float v) {
  // Each repeat of v holds two strands, and the dips of neighbouring strands are half a repeat
  // apart, which gives the weave.
  const float strand = std::abs(fraction(v * 2) - .5f) * 2, dip = std::abs(fraction(u + stagger(v * 2)) - .5f) * 2;
  return saturate(strand * strand + dip * dip * dip * .8f);
}

}  // namespace

std::optional<Finish> finishNamed(std::string_view name) {
  for (const auto& [known, finish] : NAMES)
    if (known == name) return finish;
  return std::nullopt;
}

float patternAt(Finish finish, float u, float v) {
  switch (finish) {
    case Finish::Grain:
      return .75f * smoothstep(.35f, .9f, noise(u * .3f, v * 4.5f + 1.5f * noise(u * .5f, v)));
    case Finish::Cloth:
      return .2f * (noise(u * 9, v * 2) + noise(u * 2, v * 9));
    case Finish::Speckle:
      return smoothstep(.5f, .85f, noise(u * 3 + v, v * 3 - u));
    case Finish::Marble:
      return marble(u, v);
    case Finish::Stripes:
      return stripe(u);
    case Finish::Bands:
      return stripe(v);
    case Finish::Checks:
      return (whole(u) + whole(v)) % 2 == 0 ? 0 : 1;
    case Finish::Gingham:
      // Gives 0, .5 or 1, the last where the stripes of both directions cross.
      return (stripe(u) + stripe(v)) / 2;
    case Finish::Dots:
      return dots(u, v);
    case Finish::Tiles:
      return std::max(line(u, .05f), line(v, .05f));
    case Finish::Bricks:
      return bricks(u, v);
    case Finish::Wicker:
      return wicker(u, v);
    case Finish::Quilt:
      return 1 - smoothstep(0, .13f, std::min(offGrid((u + v) / 2), offGrid((u - v) / 2)) * 2);
    case Finish::Zigzag:
      // offGrid(u) climbs from 0 to .5 and falls back within each repeat, which bends the level
      // bands into a zigzag.
      return stripe(v + offGrid(u));
    // Finishes without a pattern use the first paint alone.
    default:
      return 0;
  }
}

}  // namespace velmora::bake
