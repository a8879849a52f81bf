// Small operations on lists. Those that pick an element give none for an empty list.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace velmora::ArrayUtil {

template <class Item, class T>
bool isIn(const Item& item, const std::vector<T>& list) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <class Item, class T>
void add(const Item& item, std::vector<T>& list, bool unique = true) {
  if (!unique || !isIn(item, list)) list.push_back(item);
}

/// Removes the first occurrence, or all of them.
template <class Item, class T>
void remove(Item item, std::vector<T>& list, bool all = false) {
  if (all) {
    std::erase(list, item);
  } else if (const auto found = std::find(list.begin(), list.end(), item); found != list.end()) {
    list.erase(found);
  }
}

template <class T>
std::vector<T> randomize(std::vector<T> list) {
  std::vector<T> shuffled;
  while (!list.empty()) {
    const auto drawn = list.begin() + service<Random>().below(static_cast<int>(list.size()));
    shuffled.push_back(std::move(*drawn));
    list.erase(drawn);
  }
  return shuffled;
}

/// The element at the index, or at the nearer end.
template <class T>
std::optional<T> getByIndexIn(const std::vector<T>& list, std::ptrdiff_t index) {
  if (list.empty()) return std::nullopt;
  return list[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, std::ssize(list) - 1))];
}

template <class T>
std::optional<T> last(const std::vector<T>& list) {
  return getByIndexIn(list, std::ssize(list));
}

/// The first and the last element are drawn half as often as the others.
template <class T>
std::optional<T> randomeElement(const std::vector<T>& list) {
  return getByIndexIn(list, std::lround(service<Random>().next() * static_cast<double>(std::ssize(list) - 1)));
}

/// Keeps the first occurrence of every element.
template <class T>
void removeDuplicates(std::vector<T>& list) {
  for (const T& item : std::exchange(list, {})) add(item, list);
}

}  // namespace velmora::ArrayUtil
