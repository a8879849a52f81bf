// The built-in geometry of the house map.
#pragma once

namespace velmora {

struct SizeConfig {
  /// Isometric units per map cell.
  int cellSize = 16;
  /// The size of one cell's diamond on screen.
  int cellWidth = 32;
  int cellHeight = 16;
  double maxZoom = 1.2;
  double minZoom = 0.5;
};

}  // namespace velmora
