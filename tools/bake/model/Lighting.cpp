/*
 * Works out how light falls on a model by probing a distance grid, apart from any paint colour.
 * For a point on a solid, shade combines a sky term, cut by openness, with a sun term, cut by
 * sunlight; castShadow uses the same two probes on the backing. The directions are fixed at
 * construction, as is the backing's normal, whose zero value means that there is no backing. The
 * grid is held by reference and must outlive the object.
 */
#include "model/Lighting.h"

namespace velmora::bake {
namespace {

constexpr Vec SKY{.71f, .675f, .675f};
constexpr Vec SUN{.4f, .39f, .34f};

Vec normalOf(Backing backing) {
  if (backing == Backing::None) return {};
  return backing == Backing::Floor ? Vec{0, 0, 1} : Vec{0, 1, 0};
}

// Each squaring doubles the exponent: 6 give the 64th power, a tight spot, and 4 the 16th, a broad
// one.
float highlight(float alignment, int squarings) {
  float power = std::max(alignment, 0.f);
  for (int i = 0; i < squarings; ++i) power *= power;
  return power;
}

}  // namespace

Lighting::Lighting(const DistanceGrid& grid, const Camera& camera, Backing backing)
    : grid(grid),
      towardsLight(camera.towardsLight),
      towardsEye(camera.towardsEye()),
      halfway(unit(towardsLight + towardsEye)),
      backingNormal(normalOf(backing)) {}

void Lighting::shade(Negative::Sample& sample, const Solid& solid, Vec p) const {
  const Vec normal = solid.normal(p);
  const Finish finish = solid.coat.finish;
  if (finish == Finish::Glow) {
    sample.light = splat(.84f + .22f * dot(normal, towardsEye));
    return;
  }
  const float facing = saturate(dot(normal, towardsLight) * .92f + .08f);
  const float sun = facing > 0 ? sunlight(p + normal * .1f) : 0;
  const float open = openness(p, normal, true);
  sample.pattern = solid.pattern(p, normal);
  sample.light = SKY * (open * (.95f + .05f * normal.z)) + SUN * (facing * (.15f * open + .85f * sun));

  const float alignment = dot(normal, halfway);
  if (finish == Finish::Metal) sample.light = sample.light * (.88f + .2f * std::sin(9 * alignment));
  const bool polished = finish == Finish::Gloss || finish == Finish::Metal;
  sample.shine = sun * (polished ? .42f * highlight(alignment, 6) : .05f * highlight(alignment, 4));
}

float Lighting::glassOpacity(const Solid& solid, Vec p) const {
  const Vec normal = solid.normal(p);
  const float grazing = 1 - std::abs(dot(normal, towardsEye));
  const float glint = smoothstep(.8f, .9f, std::sin((p.x + p.y - p.z) * 1.7f)) * (1 - std::abs(normal.z));
  return saturate(.24f + .6f * grazing * grazing + .16f * glint + .5f * highlight(dot(normal, halfway), 6));
}

float Lighting::castShadow(Vec p, Vec modelSize) const {
  constexpr float FADE = .55f, DARKEST = .4f;
  if (backingNormal == Vec{}) return 0;
  const Vec ground = p - towardsEye * (dot(p, backingNormal) / dot(towardsEye, backingNormal));
  // The coordinate along the normal is about 0 on the backing. Without the added FADE it would win
  // the minimum and no shadow would show.
  const float inset = smallest(lowest(ground, modelSize - ground) + backingNormal * FADE);
  if (inset <= 0) return 0;
  const float covered = 1 - openness(ground, backingNormal, false);
  const float shadow = saturate(1.3f * covered + .5f * (1 - sunlight(ground + backingNormal * .05f)));
  return DARKEST * shadow * smoothstep(0, FADE, inset);
}

float Lighting::openness(Vec p, Vec normal, bool countBacking) const {
  countBacking = countBacking && backingNormal != Vec{};
  float open = 1;
  for (const float step : {.2f, .45f, .85f, 1.4f}) {
    const Vec probe = p + normal * step;
    float room = grid.at(probe);
    // Half a step of slack softens the backing: at the foot of an upright side on the floor, a
    // probe has room for half its step and takes .0675 instead of .135.
    if (countBacking) room = std::min(room, dot(probe, backingNormal) + step * .5f);
    open -= .135f * saturate(1 - room / step);
  }
  return open;
}

float Lighting::sunlight(Vec p) const {
  constexpr float SPREAD = .24f, SHORTEST_STEP = .09f;
  const float top = (grid.bounds().high.z - p.z) / towardsLight.z;
  float light = 1;
  for (float t = .15f; t < top && light > 0;) {
    const float room = grid.at(p + towardsLight * t);
    // The cone widens with distance up to REACH, so far blockers cast softer edges. Room of three
    // quarters of its width already counts as full light: .25 + .75 = 1.
    light = std::min(light, .25f + room / std::min(t * SPREAD * 1.3f, DistanceGrid::REACH));
    // The least step keeps the walk moving where the room is 0 or negative.
    t += std::max(room * .7f, SHORTEST_STEP);
  }
  return smoothstep(0, 1, light);
}

}  // namespace velmora::bake
