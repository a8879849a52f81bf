/*
 * Writes integers in one of three ways: plain, grouped with separators, or divided and given a
 * unit. The size of the number and the format's thresholds choose the way, and the abbreviated
 * form also groups its whole part.
 */
#include "base/utils/NumberUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Text.h"

namespace velmora::NumberUtil {
namespace {

double powerOfTen(int exponent) { return std::pow(10.0, exponent); }

/// Rounds an exact tie upwards, where printf would round it to the even digit.
std::string fixed(double value, int decimals) {
  const double scaled = value * powerOfTen(decimals);
  // fma yields the rounding error of the product, so only true ties pass. 2.5 with no decimals is
  // nudged up and prints 3, while 0.15, stored slightly below the tie, prints 0.1 with one
  // decimal.
  const bool isExact = std::fma(value, powerOfTen(decimals), -scaled) == 0;
  if (isExact && scaled - std::floor(scaled) == 0.5) value = std::nextafter(value, std::numeric_limits<double>::max());
  return fmt::format("{:.{}f}", value, decimals);
}

std::string grouped(std::string digits, const BigValueFormat& format) {
  if (format.group <= 0) return digits;
  // Works from the right so that the remaining cuts stay valid: 1234567 is cut at 4, then at 1.
  // Stopping at 0 avoids a leading separator.
  for (auto cut = std::ssize(digits) - format.group; cut > 0; cut -= format.group) {
    digits.insert(static_cast<std::size_t>(cut), format.separator);
  }
  return digits;
}

std::string abbreviated(std::int64_t n, const BigValueFormat& format) {
  const double quotient = static_cast<double>(n) / format.divisor;
  const std::string text = format.hard ? hardFix(quotient, format.fraction) : fixed(quotient, format.fraction);
  // Without a point, find gives npos, which becomes the text's length and leaves the decimals
  // empty.
  const std::size_t point = std::min(text.find('.'), text.size());
  std::string decimals = text.substr(point);
  if (format.trim && decimals.find_first_not_of(".0") == std::string::npos) decimals.clear();
  return grouped(text.substr(0, point), format).append(decimals).append(format.unit);
}

}  // namespace

std::string formatBigValue(std::int64_t n, const BigValueFormat& format) {
  // By default the limit is 1000, so 999 and all negative numbers stay plain.
  if (static_cast<double>(n) < powerOfTen(std::max(format.group, format.minDigits))) return std::to_string(n);
  if (format.useUnit && n >= std::max<std::int64_t>(format.divisor, format.unitFrom)) return abbreviated(n, format);
  return grouped(std::to_string(n), format);
}

std::string hardFix(double value, int digits) {
  const double power = powerOfTen(digits);
  // Cuts towards zero: 1.99 with one digit becomes 19.9, 19, then 1.9.
  return numberText(std::trunc(value * power) / power);
}

std::string formatThousands(std::int64_t n, int digits, int fraction, bool hard, bool trim, std::string_view unit) {
  // With the defaults, 99999 gives 99,999 and 123456 gives 123.5K.
  return formatBigValue(n, {.useUnit = true,
                            .unitFrom = std::llround(powerOfTen(digits)),
                            .unit = unit,
                            .fraction = fraction,
                            .hard = hard,
                            .trim = trim});
}

}  // namespace velmora::NumberUtil
