/*
 * Writes the unit, then a minus sign if needed, then the grouped absolute amount.
 */
#include "base/utils/CurrencyFormatter.h"

#include "base/utils/NumberUtil.h"

namespace velmora::CurrencyFormatter {

std::string format(std::int64_t amount) {
  // The sign is split off because formatBigValue leaves numbers below 1000, and so all negative
  // ones, ungrouped.
  return std::string(UNIT) + (amount < 0 ? "-" : "") + NumberUtil::formatBigValue(std::abs(amount));
}

}  // namespace velmora::CurrencyFormatter
