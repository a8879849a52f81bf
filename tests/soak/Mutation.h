// Damage of the kinds that a save or a reply may come with.
#pragma once

#include <array>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Random.h"

namespace velmora::soak {

/// Damage to the shape of a user data that leaves it good JSON.
enum class StructuralDamage {
  SECTION_REMOVED,
  SECTION_OF_ANOTHER_KIND,
  UID_EMPTIED,
  AMOUNT_NEGATIVE,
  AMOUNT_HUGE,
  AMOUNT_TEXT,
  // Inside the sections: an item, a wall, the house, a room, a mission or the residents of a room.
  ENTRY_REMOVED,
  ENTRY_EMPTIED,
  ENTRY_OF_ANOTHER_KIND,
  KEY_RENAMED
};
inline constexpr std::array ALL_STRUCTURAL_DAMAGE = {
    StructuralDamage::SECTION_REMOVED,       StructuralDamage::SECTION_OF_ANOTHER_KIND,
    StructuralDamage::UID_EMPTIED,           StructuralDamage::AMOUNT_NEGATIVE,
    StructuralDamage::AMOUNT_HUGE,           StructuralDamage::AMOUNT_TEXT,
    StructuralDamage::ENTRY_REMOVED,         StructuralDamage::ENTRY_EMPTIED,
    StructuralDamage::ENTRY_OF_ANOTHER_KIND, StructuralDamage::KEY_RENAMED};
std::string_view nameOf(StructuralDamage kind);
void damageStructure(Json& userData, StructuralDamage kind, Random& random);

/// Replaces or removes a few values somewhere inside.
void mutateValues(Json& value, Random& random);
/// Cuts the text short, or overwrites a stretch of it.
std::string mutateBytes(std::string text, Random& random);

}  // namespace velmora::soak
