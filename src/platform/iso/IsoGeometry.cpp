#include "platform/iso/IsoGeometry.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace velmora {
namespace {

/// Pictures reach a little beyond their boxes, so boxes this near on the screen count as overlapping.
constexpr double MARGIN = 12;
constexpr double BUCKET_SIZE = 128;
constexpr double MAX_BUCKETS_A_SIDE = 256;

/// A box shows as a hexagon, whose sides lie where x - y, x - z or y - z is constant.
bool overlapOnScreen(const IsoBox& one, const IsoBox& other) {
  const auto overlap = [&](double IsoPoint::*u, double IsoPoint::*v) {
    return one.min.*u - one.max.*v < other.max.*u - other.min.*v + MARGIN &&
           other.min.*u - other.max.*v < one.max.*u - one.min.*v + MARGIN;
  };
  return overlap(&IsoPoint::x, &IsoPoint::y) && overlap(&IsoPoint::x, &IsoPoint::z) &&
         overlap(&IsoPoint::y, &IsoPoint::z);
}

/// The widest gap by which the first box ends before the second begins; negative when it reaches in on every axis.
double gapBehind(const IsoBox& back, const IsoBox& front) {
  return std::max({front.min.x - back.max.x, front.min.y - back.max.y, front.min.z - back.max.z});
}

Rect screenBox(const IsoBox& box) {
  return Rect::between(box.min.x - box.max.y, (box.min.x + box.min.y) / 2 - box.max.z, box.max.x - box.min.y,
                       (box.max.x + box.max.y) / 2 - box.min.z)
      .grown(MARGIN);
}

/// For each box, those that must be drawn before it. A grid over the screen keeps distant boxes from being compared.
std::vector<std::vector<int>> findBehind(std::span<const IsoBox> boxes) {
  Rect all;
  for (const IsoBox& box : boxes) all = all.united(screenBox(box));
  const double size = std::max(BUCKET_SIZE, std::max(all.width, all.height) / MAX_BUCKETS_A_SIDE);
  const auto column = [&](double x) { return static_cast<int>((x - all.x) / size); };
  const auto row = [&](double y) { return static_cast<int>((y - all.y) / size); };
  const int columns = column(all.right()) + 2;
  std::vector<std::vector<int>> buckets(static_cast<std::size_t>(columns) * (row(all.bottom()) + 2));

  std::vector<std::vector<int>> behind(boxes.size());
  std::vector<int> lastComparedWith(boxes.size(), -1);
  const auto meet = [&](int index, std::vector<int>& bucket) {
    for (const int other : bucket) {
      if (std::exchange(lastComparedWith[other], index) == index) continue;
      const DepthOrder order = compareDepth(boxes[index], boxes[other]);
      if (order == DepthOrder::BEHIND) behind[other].push_back(index);
      if (order == DepthOrder::IN_FRONT) behind[index].push_back(other);
    }
    bucket.push_back(index);
  };
  for (int index = 0; index < std::ssize(boxes); ++index) {
    const Rect area = screenBox(boxes[index]);
    for (int y = row(area.y); y <= row(area.bottom()); ++y) {
      for (int x = column(area.x); x <= column(area.right()); ++x) meet(index, buckets[y * columns + x]);
    }
  }
  return behind;
}

}  // namespace

DepthOrder compareDepth(const IsoBox& box, const IsoBox& other) {
  if (!overlapOnScreen(box, other)) return DepthOrder::UNRELATED;
  const double behind = gapBehind(box, other);
  const double inFront = gapBehind(other, box);
  // Boxes that are each behind the other on some axis stand side by side. Boxes that run into each other are ordered
  // by the shortest way out.
  if ((behind >= 0 && inFront >= 0) || behind == inFront) return DepthOrder::UNRELATED;
  return behind > inFront ? DepthOrder::BEHIND : DepthOrder::IN_FRONT;
}

std::vector<int> depthSort(std::span<const IsoBox> boxes) {
  auto behind = findBehind(boxes);
  for (auto& list : behind) std::ranges::sort(list, std::greater());

  std::vector<int> order;
  std::vector<bool> reached(boxes.size());
  std::vector<int> path;
  for (int first = 0; first < std::ssize(boxes); ++first) {
    if (!reached[first]) path.push_back(first);
    while (!path.empty()) {
      const int current = path.back();
      reached[current] = true;
      auto& waiting = behind[current];
      while (!waiting.empty() && reached[waiting.back()]) waiting.pop_back();
      if (waiting.empty()) {
        order.push_back(current);
        path.pop_back();
      } else {
        path.push_back(waiting.back());
      }
    }
  }
  return order;
}

}  // namespace velmora
