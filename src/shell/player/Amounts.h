// Arithmetic on balances, which come from a save and may hold any number.
#pragma once

#include "platform/core/Text.h"
#include "platform/wire/SavedData.h"

namespace velmora {

/// The highest coins, cash, home value or experience that a save may hold.
inline constexpr int MAX_AMOUNT = saved::MAX_AMOUNT;

/// The amount within what a save may hold: from none to `MAX_AMOUNT`, by the rule that the reading of a save follows.
using saved::heldInRange;

/// Stops at the ends of the range.
inline int saturatingAdd(int balance, int amount) { return truncateToInt(static_cast<double>(balance) + amount); }

}  // namespace velmora
