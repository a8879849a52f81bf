// A bitmap that is resized in nine pieces: the corners keep their size, and the edges and the centre stretch.
#pragma once

#include "platform/display/Bitmap.h"

namespace velmora {

class NineSliceBitmap : public Bitmap {
 public:
  explicit NineSliceBitmap(Picture* source) : Bitmap(source), source(share(source)) {}

  Picture* getSourcePicture() const { return source.get(); }
  /// Shows another picture at its natural size. The grid must fit it.
  void setSourcePicture(Picture* picture);

  /// The centre piece, in the source's pixels. Without one the picture is plainly scaled. Throws for one that does not
  /// fit the source.
  const std::optional<PixelRect>& sliceGrid() const { return grid; }
  void setSliceGrid(std::optional<PixelRect> value);

  /// In whole pixels, and never below the size of the corners.
  void setSize(double width, double height);
  void setWidth(double width) override;
  void setHeight(double height) override;

 private:
  void redraw(int width, int height);

  Ref<Picture> source;
  std::optional<PixelRect> grid;
};

}  // namespace velmora
