#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Writes amounts of coins and cash.
namespace velmora::CurrencyFormatter {

/// Put in front of every amount.
inline constexpr std::string_view UNIT;

/// The amount with thousands separators: 1,234,567.
std::string format(std::int64_t amount);

}  // namespace velmora::CurrencyFormatter
