/*
 * Keeps the source picture untouched and draws a new one from it for each size, so repeated
 * resizing does not wear the image down. With a grid, the setters end in redraw(); without one,
 * the bitmap is scaled.
 */
#include "ui/bitmap/NineSliceBitmap.h"

#include <stdexcept>

#include "platform/core/Text.h"

namespace velmora {
namespace {

/// Where the three columns, or rows, begin and end.
using Edges = std::array<int, 4>;

// No grid fits any picture. Callers check before they change a member, so a throw leaves the
// bitmap as it was.
void requireFit(const std::optional<PixelRect>& grid, const Picture& picture) {
  if (grid && (grid->right() > picture.width() || grid->bottom() > picture.height())) {
    throw std::invalid_argument("Error #001: The slice grid does not match the source picture");
  }
}

// With edges {0, 30, 31, 61} and a size of 200 this gives {0, 30, 170, 200}: both ends stay 30
// wide and the centre grows from 1 to 140.
Edges stretched(const Edges& edges, int size) { return {0, edges[1], size - (edges[3] - edges[2]), size}; }

PixelRect cell(const Edges& columns, const Edges& rows, std::size_t column, std::size_t row) {
  return PixelRect::between(columns[column], rows[row], columns[column + 1], rows[row + 1]);
}

}  // namespace

void NineSliceBitmap::setSourcePicture(Picture* picture) {
  requireFit(grid, *picture);
  source = share(picture);
  setPicture(picture);
}

void NineSliceBitmap::setSliceGrid(std::optional<PixelRect> value) {
  if (value == grid) return;
  requireFit(value, *source);
  // The size is read before the grid and scale change, so the bitmap keeps its place on screen. A
  // drawn picture already has its final size, hence the scale of 1.
  const Point shownSize{width(), height()};
  grid = value;
  setScale(1);
  if (grid) {
    redraw(truncateToInt(shownSize.x), truncateToInt(shownSize.y));
  } else {
    setPicture(source.get());
    setSize(shownSize.x, shownSize.y);
  }
}

void NineSliceBitmap::setSize(double width, double height) {
  if (grid) {
    // For a source 61 wide with a centre of 1 the least width is 60, where the centre vanishes.
    redraw(std::max(truncateToInt(width), source->width() - grid->width),
           std::max(truncateToInt(height), source->height() - grid->height));
  } else {
    Bitmap::setWidth(width);
    Bitmap::setHeight(height);
  }
}

void NineSliceBitmap::setWidth(double width) {
  if (width != this->width()) setSize(width, height());
}

void NineSliceBitmap::setHeight(double height) {
  if (height != this->height()) setSize(width(), height);
}

void NineSliceBitmap::redraw(int width, int height) {
  // At natural size the source itself is shown, which saves a picture.
  if (width == source->width() && height == source->height()) {
    setPicture(source.get());
    return;
  }
  const Edges columns{0, grid->x, grid->right(), source->width()};
  const Edges rows{0, grid->y, grid->bottom(), source->height()};
  const auto drawn = make<Picture>(width, height, source->density());
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      drawn->copyPixels(*source, cell(columns, rows, column, row),
                        cell(stretched(columns, width), stretched(rows, height), column, row));
    }
  }
  setPicture(drawn.get());
}

}  // namespace velmora
