#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

/// How `NumberUtil::formatBigValue` writes a number.
struct BigValueFormat {
  int minDigits = -1;  ///< Numbers with at most this many digits stay plain.
  int group = 3;
  std::string_view separator = ",";
  bool useUnit = false;
  std::int64_t unitFrom = -1;  ///< The smallest number that is abbreviated.
  int divisor = 1000;
  std::string_view unit = "K";
  int fraction = 0;   ///< Decimals of an abbreviated number.
  bool hard = false;  ///< Cut the decimals off instead of rounding.
  bool trim = true;   ///< Drop decimals that are all zeros.
};

/// Writes large numbers with separators and an abbreviating unit.
namespace NumberUtil {

std::string formatBigValue(std::int64_t n, const BigValueFormat& format = {});

/// The shortest text of the value cut to so many decimals.
std::string hardFix(double value, int digits = 0);

/// Groups numbers of up to `digits` digits and abbreviates longer ones to thousands.
std::string formatThousands(std::int64_t n, int digits = 5, int fraction = 1, bool hard = false, bool trim = true,
                            std::string_view unit = "K");

}  // namespace NumberUtil
}  // namespace velmora
