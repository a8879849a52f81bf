// The yardsticks for a frame: the pictures that are on screen, drawn with nothing of the display tree in between.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bench/Comparison.h"
#include "platform/display/Geometry.h"

struct SDL_Window;

namespace velmora {

class Picture;
class Stage;

/// Cairo copying them, already scaled, to whole pixels: as fast as painting every one of them can be.
Yardstick plainCairoBlits(Stage& stage);
/// SDL's software renderer given the same pictures, already scaled, as the plain blits.
Yardstick sdlPreScaled(Stage& stage);
/// SDL's software renderer, scaling the stage's bitmaps from their stored pixels on each frame.
Yardstick sdlScaling(Stage& stage);
/// Moving a whole frame of the stage's size by a few pixels: the least that a frame of panning can cost.
Yardstick frameShift(Stage& stage);
struct SceneDrawing {
  /// Sampled as the game samples a picture at rest, or else as it samples a quick draft.
  bool smooth = false;
  /// With the figures, and so the patterned floors, or only the bitmaps.
  bool figures = true;
};
/// Cairo drawing the pictures on the stage as it is at each turn, straight from their stored pixels through a scaled
/// matrix.
Yardstick cairoScene(Stage& stage, std::string name, SceneDrawing drawing);

/// A window of SDL's, on the display if there is one and else on nothing, that is shown whole frames.
class Presenter {
 public:
  Presenter(int width, int height);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  /// Converts the frame into the window's pixels and shows it, as the game's window does.
  void present(const Picture& frame);
  /// The same for the areas of it that changed.
  void present(const Picture& frame, const std::vector<PixelRect>& areas);

 private:
  SDL_Window* window;
};

}  // namespace velmora
