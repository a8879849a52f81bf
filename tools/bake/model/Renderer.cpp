/*
 * Renders a model into samples in two passes. The first traces one ray through each pixel; the
 * second compares neighbours and adds rays where they differ. A Tracer first files the solids into
 * square tiles of the picture, so that a ray is marched only against those of its own tile. It
 * does not change after construction, which lets the threads of both passes share it.
 */
#include "model/Renderer.h"

#include <utility>

namespace velmora::bake {
namespace {

using Sample = Negative::Sample;

constexpr float MISS = std::numeric_limits<float>::max();

/// The logical pixels that a box may cover.
Bounds onScreen(const Camera& camera, const Placement& placement, Vec half) {
  Bounds area;
  for (const float x : {-half.x, half.x})
    for (const float y : {-half.y, half.y})
      for (const float z : {-half.z, half.z}) {
        const Vec corner = camera.project(placement.apply({x, y, z}));
        area = area.joined({corner, corner});
      }
  return area;
}

Window windowAround(const Model& model, const Camera& camera) {
  const Bounds all = model.bounds().joined({{}, model.size});
  // The margin of 3 also covers the cut to whole numbers below: a low of 4.9 and a width of 20.9
  // become 4 and 20, so the far edge moves from 25.8 to 24.
  const Bounds area = onScreen(camera, {.origin = mix(all.low, all.high, .5f)}, all.size() * .5f).grown(3);
  return {static_cast<int>(area.low.x), static_cast<int>(area.low.y), static_cast<int>(area.size().x),
          static_cast<int>(area.size().y)};
}

/// How far along the ray the solid is met, when that is nearer than `limit`.
float march(const Solid& solid, Vec from, Vec direction, float limit) {
  constexpr float TOUCH = .003f;
  constexpr int MOST_STEPS = 80;
  const Placement& placement = solid.shape.placement;
  // The ray is turned into the solid's axes but not scaled, so t remains a distance in model space
  // and can be compared between solids.
  const Vec start = placement.unrotate(from - placement.origin);
  // The tiny shift avoids 0 / 0 below when the ray runs parallel to a face of the box.
  const Vec heading = placement.unrotate(direction) + splat(1e-7f);
  const Vec extent = solid.shape.extent() * placement.scale + splat(TOUCH);
  const Vec a = (-extent - start) / heading, b = (extent - start) / heading;
  // The ray is inside the box from its last entry to its first exit. If the entry comes later, the
  // loop does not run and the solid is missed.
  const float end = std::min(smallest(highest(a, b)), limit);
  // This may be negative, since the ray's starting point is not a near limit: a solid on the eye's
  // side of it is still met.
  float t = largest(lowest(a, b));
  // A ray that uses up its steps counts as a miss. Stepping by the full distance relies on the
  // solid not overstating it, or the ray would jump through the surface.
  for (int step = 0; step < MOST_STEPS && t < end; ++step) {
    const float distance = solid.distance(from + direction * t);
    if (distance < TOUCH) return t + distance;
    t += distance;
  }
  return MISS;
}

// Decides which pixels get extra rays. Green stands in for the whole light, and differences in
// shine, shadow or glass opacity alone do not count.
bool differ(const Sample& a, const Sample& b) {
  return a.solid != b.solid || a.glass != b.glass || std::abs(a.pattern - b.pattern) > .3f ||
         std::abs(a.light.y - b.light.y) > .1f;
}

class Tracer {
 public:
  Tracer(const Model& model, const DistanceGrid& grid, const Shot& shot, Window window)
      : model(model),
        camera(shot.camera),
        lighting(grid, shot.camera, shot.backing),
        window(window),
        direction(-shot.camera.towardsEye()),
        tileColumns(window.width / TILE + 1),
        tiles(static_cast<std::size_t>(tileColumns) * (window.height / TILE + 1)) {
    for (int i = 0; i < std::ssize(model.solids); ++i) file(i);
  }

  /// The ray through a pixel of the picture, a little off its centre.
  Sample trace(int column, int row, float dx = 0, float dy = 0) const {
    const Vec from = camera.unproject(static_cast<float>(window.x) + (static_cast<float>(column) + .5f + dx) / DENSITY,
                                      static_cast<float>(window.y) + (static_cast<float>(row) + .5f + dy) / DENSITY);
    Sample sample;
    float solidDepth = MISS, glassDepth = MISS;
    for (const int i : tiles[row / DENSITY / TILE * tileColumns + column / DENSITY / TILE]) {
      const bool isGlass = model.solids[i].coat.finish == Finish::Glass;
      // Glass and solids keep separate depths, so glass does not hide what lies behind it. The
      // current depth also limits the next march.
      float& depth = isGlass ? glassDepth : solidDepth;
      if (const float t = march(model.solids[i], from, direction, depth); t < depth) {
        depth = t;
        (isGlass ? sample.glass : sample.solid) = i;
      }
    }
    // Lighting waits until the nearest hits are known, so it runs for just those and not for
    // solids that turn out to be hidden.
    if (solidDepth < MISS)
      lighting.shade(sample, model.solids[sample.solid], from + direction * solidDepth);
    else
      sample.shadow = lighting.castShadow(from, model.size);
    if (glassDepth < solidDepth)
      sample.glassOpacity = lighting.glassOpacity(model.solids[sample.glass], from + direction * glassDepth);
    else
      sample.glass = Negative::NOTHING;
    return sample;
  }

 private:
  static constexpr int TILE = 6;

  void file(int solid) {
    const Shape& shape = model.solids[solid].shape;
    const Bounds area = onScreen(camera, shape.placement, shape.extent()).grown(1);
    const auto tileOf = [](float pixel, int start, int size) {
      // Clamping files a solid outside the window under a border tile, which costs time but does
      // not change the picture. With tiles of 6, pixel 13 of the window falls in tile 2.
      return std::clamp(static_cast<int>(pixel) - start, 0, size) / TILE;
    };
    const int left = tileOf(area.low.x, window.x, window.width), right = tileOf(area.high.x, window.x, window.width);
    const int top = tileOf(area.low.y, window.y, window.height), bottom = tileOf(area.high.y, window.y, window.height);
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) tiles[y * tileColumns + x].push_back(solid);
  }

  const Model& model;
  Camera camera;
  Lighting lighting;
  Window window;
  Vec direction;
  int tileColumns;
  /// For each square of the picture, the solids that may show in it.
  std::vector<std::vector<int>> tiles;
};

Negative::Row smoothedRow(const Tracer& tracer, const std::vector<std::vector<Sample>>& centres, int y) {
  // Offsets in picture pixels from the centre. They stay below .5, so the rays remain inside the
  // pixel and its tile.
  constexpr std::pair<float, float> EDGE_RAYS[] = {{-.4f, -.2f}, {.2f, -.4f}, {.4f, .2f}, {-.2f, .4f}};
  const auto& here = centres[y];
  // At the border a pixel is compared with itself, which finds no difference and so adds no rays.
  const auto& above = centres[std::max(y - 1, 0)];
  const auto& below = centres[std::min<std::size_t>(y + 1, centres.size() - 1)];
  const int last = static_cast<int>(here.size()) - 1;
  Negative::Row row;
  for (int x = 0; x <= last; ++x) {
    const Sample& centre = here[x];
    const bool onEdge = differ(centre, above[x]) || differ(centre, below[x]) ||
                        differ(centre, here[std::max(x - 1, 0)]) || differ(centre, here[std::min(x + 1, last)]);
    row.samples.push_back(centre);
    row.counts.push_back(onEdge ? 1 + std::size(EDGE_RAYS) : 1);
    if (!onEdge) continue;
    for (const auto& [dx, dy] : EDGE_RAYS) row.samples.push_back(tracer.trace(x, y, dx, dy));
  }
  return row;
}

}  // namespace

Negative render(const Model& model, const DistanceGrid& grid, const Shot& shot) {
  const Window window = shot.window ? *shot.window : windowAround(model, shot.camera);
  const Tracer tracer(model, grid, shot, window);
  const int columns = window.width * DENSITY, rows = window.height * DENSITY;

  // All centre rays must be done before the second pass, which reads the rows above and below.
  // Within a pass, each turn writes only its own row, so no locks are needed.
  std::vector<std::vector<Sample>> centres(rows);
#pragma omp parallel for schedule(dynamic, 8)
  for (int y = 0; y < rows; ++y) {
    centres[y].reserve(columns);
    for (int x = 0; x < columns; ++x) centres[y].push_back(tracer.trace(x, y));
  }

  Negative negative{window, std::vector<Negative::Row>(rows)};
#pragma omp parallel for schedule(dynamic, 8)
  for (int y = 0; y < rows; ++y) negative.rows[y] = smoothedRow(tracer, centres, y);
  return negative;
}

}  // namespace velmora::bake
