// Lays labelled pictures out in rows, for a person to look over.
#pragma once

#include <filesystem>

#include "frame/Image.h"

namespace velmora::bake {

class ContactSheet {
 public:
  /// `sheetScale` is sheet pixels per baked pixel.
  explicit ContactSheet(double sheetScale = 0.5) : scale(sheetScale) {}

  void add(std::string label, Image image);

  /// Writes "<name>-1.png" and as many more pages as it takes.
  void write(const std::filesystem::path& folder, std::string_view name) const;

 private:
  struct Cell {
    std::string label;
    Image image;
  };

  void draw(cairo_t* page, const Cell& cell, double x, double y) const;

  double scale;
  std::vector<Cell> cells;
};

}  // namespace velmora::bake
