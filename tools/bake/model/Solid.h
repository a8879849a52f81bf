// What models are made of: rounded shapes described by their signed distance, with cuts and a coat of paint.
#pragma once

#include <string>
#include <vector>

#include "model/Finish.h"
#include "model/Geometry.h"

namespace velmora::bake {

enum class Form { Box, Cone, Egg, Rod, Ring, Gable, Star };

struct Shape {
  Form form = Form::Box;
  Placement placement{};
  /// Half the size. Cones and rods keep their bottom and top radius in x and y; a ring its radius in x, its tube in z.
  Vec half{};
  float round = 0;

  float distance(Vec p) const;
  /// Half the size of the local box that holds the shape.
  Vec extent() const;
  Bounds bounds() const;
};

/// Colours are in linear light.
struct Coat {
  Vec paint{};
  /// The other colour of a patterned finish.
  Vec second{};
  Finish finish = Finish::Matte;
  /// Size of the pattern's repeat, in cells.
  float pitch = 1;
};

struct Solid {
  Shape shape{};
  std::vector<Shape> cuts{};
  Coat coat{};

  float distance(Vec p) const;
  Vec normal(Vec p) const;
  /// How much of the coat's second paint shows at a point of the surface, 0 to 1.
  float pattern(Vec p, Vec normal) const;
};

struct Model {
  /// Footprint and height in cells.
  Vec size{};
  std::vector<Solid> solids{};

  Bounds bounds() const;
  /// Bytes that differ whenever a picture of the model may.
  std::string fingerprint() const;
};

}  // namespace velmora::bake
