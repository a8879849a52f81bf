// Rows of [low, high, value] that turn a figure, such as the seconds left, into another, such as a price.
#pragma once

#include <vector>

namespace velmora {

class ConfigNode;

class RangeTable {
 public:
  RangeTable() = default;
  explicit RangeTable(const ConfigNode& table);

  /// The value of the first row with low < x <= high, or 0.
  int lookUp(double x) const;
  /// The low bound of the last row.
  int lastLow() const;

 private:
  struct Row {
    double low, high;
    int value;
  };

  std::vector<Row> rows;
};

}  // namespace velmora
