// Turns an SVG document into pixels.
#pragma once

#include "frame/Image.h"

namespace velmora::bake {

/// At DENSITY pixels for each unit of the document's width and height. Throws std::invalid_argument for bad SVG.
Image renderSvg(std::string_view document);

}  // namespace velmora::bake
