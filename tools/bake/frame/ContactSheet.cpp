/*
 * Collects labelled images and lays them out from left to right in rows, starting new pages as
 * they fill up. Positions are worked out only on writing, when every page is saved as a numbered
 * PNG.
 */
#include "frame/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "frame/Files.h"

namespace velmora::bake {
namespace {

constexpr int PAGE_WIDTH = 1800;
constexpr int PAGE_HEIGHT = 1300;
constexpr double GAP = 12;
constexpr double LABEL_HEIGHT = 16;
// An estimate for the label font, multiplied by the label's bytes, so that long labels don't run
// into the next cell.
constexpr double LETTER_WIDTH = 6.4;

Image blankPage() {
  Image page(PAGE_WIDTH, PAGE_HEIGHT);
  const Canvas canvas = page.canvas();
  cairo_set_source_rgb(canvas.get(), 0.76, 0.87, 0.68);
  cairo_paint(canvas.get());
  return page;
}

}  // namespace

void ContactSheet::add(std::string label, Image image) { cells.push_back({std::move(label), std::move(image)}); }

// Leaves the context translated and scaled, so each call needs a fresh canvas, as write() gives
// it.
void ContactSheet::draw(cairo_t* page, const Cell& cell, double x, double y) const {
  cairo_select_font_face(page, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(page, 11);
  cairo_set_source_rgb(page, 0.36, 0.23, 0.14);
  cairo_move_to(page, x, y + LABEL_HEIGHT - 5);
  cairo_show_text(page, cell.label.c_str());
  cairo_translate(page, x, y + LABEL_HEIGHT);
  cairo_scale(page, scale, scale);
  cell.image.drawOn(page, 0, 0);
}

void ContactSheet::write(const std::filesystem::path& folder, std::string_view name) const {
  std::vector<Image> pages{blankPage()};
  double x = GAP, y = GAP, rowHeight = 0;
  for (const Cell& cell : cells) {
    const double width = std::max(cell.image.width() * scale, static_cast<double>(cell.label.size()) * LETTER_WIDTH);
    const double height = cell.image.height() * scale + LABEL_HEIGHT;
    // At scale 0.5, images 600 wide take 300 each: five fit, and the sixth would reach 1572 + 300
    // = 1872.
    if (x + width > PAGE_WIDTH) {
      x = GAP;
      y += std::exchange(rowHeight, 0) + GAP;
    }
    // Checked after the row break, which may just have moved y.
    if (y + height > PAGE_HEIGHT) {
      pages.push_back(blankPage());
      x = y = GAP;
      rowHeight = 0;
    }
    // Whole pixels keep the labels and pictures from blurring.
    draw(pages.back().canvas().get(), cell, std::round(x), std::round(y));
    x += width + GAP;
    rowHeight = std::max(rowHeight, height);
  }
  for (std::size_t index = 0; index < pages.size(); ++index) {
    writeFile(folder / fmt::format("{}-{}.png", name, index + 1), pages[index].toPng());
  }
}

}  // namespace velmora::bake
