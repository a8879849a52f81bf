// Keeps a picture of the stage up to date, painting only what differs from the frame before. When most of the picture
// has only moved, as while the house is panned, it shifts the frame and paints what came into view or changed.
#pragma once

#include <optional>

#include "platform/display/DrawList.h"
#include "platform/display/Picture.h"

namespace velmora {

class Stage;

class Renderer {
 public:
  /// A stage of another size is scaled to fit and centred between bars.
  Renderer(Stage& stage, int width, int height);

  /// Answers the areas that changed: none when nothing has changed.
  const std::vector<PixelRect>& render();

  Picture& frame() const { return *_frame; }
  Point toStage(Point framePoint) const { return view.inverted().apply(framePoint); }
  Rect toFrame(const Rect& stageRect) const { return view.apply(stageRect); }

 private:
  /// What is remembered of a blit of the previous frame.
  struct Painted {
    std::uint64_t identity;
    std::uint64_t placement;
    std::uint64_t content;
    PixelRect area;
    int x;
    int y;
  };

  struct Shift {
    int dx = 0;
    int dy = 0;
    bool operator==(const Shift&) const = default;
  };

  static PixelRect moved(const PixelRect& area, Shift shift) {
    return {area.x + shift.dx, area.y + shift.dy, area.width, area.height};
  }
  /// What has to be painted once the previous frame has been shifted by `shift`.
  void findDamage(Shift shift, std::vector<PixelRect>& found) const;
  /// The way most of what is on screen moved since the previous frame, if it moved.
  std::optional<Shift> likelyShift() const;
  void shiftFrame(Shift shift);
  void paintDamage();

  Stage& stage;
  RasterCache& cache;
  Ref<Picture> _frame;
  Matrix view;
  PixelRect stageArea;
  DrawList list;
  std::vector<Painted> previous;
  std::vector<PixelRect> damage;
  std::vector<PixelRect> shiftedDamage;
  std::vector<PixelRect> changed;
  bool first = true;
};

}  // namespace velmora
