// The kinds of care that an item can come to need.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace velmora {

enum class ItemCareType { FIX, CLEAN, WATER };

inline constexpr std::array ITEM_CARE_TYPES = {ItemCareType::FIX, ItemCareType::CLEAN, ItemCareType::WATER};

/// The name of the kind in the configuration and in saved records.
constexpr std::string_view nameOf(ItemCareType type) {
  constexpr std::array NAMES = {"fix", "clean", "water"};
  return NAMES.at(static_cast<std::size_t>(type));
}

constexpr std::optional<ItemCareType> itemCareTypeNamed(std::string_view name) {
  for (const auto type : ITEM_CARE_TYPES) {
    if (nameOf(type) == name) return type;
  }
  return std::nullopt;
}

}  // namespace velmora
