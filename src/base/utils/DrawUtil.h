// Filled rectangles, for backgrounds and invisible hit areas. A corner is given by its diameter.
#pragma once

#include "platform/display/Shape.h"

namespace velmora::DrawUtil {

void fillRect(Graphics& graphics, Rgb rgb, double width, double height, double alpha = 1, double x = 0, double y = 0);
void fillRoundRect(Graphics& graphics, Rgb rgb, double width, double height, double alpha = 1, double corner = 0,
                   double x = 0, double y = 0);

Ref<Shape> createAndFillRect(Rgb rgb, double width, double height, double alpha = 1, double x = 0, double y = 0);
Ref<Shape> createAndFillRoundRect(Rgb rgb, double width, double height, double alpha = 1, int corner = 0, double x = 0,
                                  double y = 0);

}  // namespace velmora::DrawUtil
