// Keeps a picture of the stage up to date, painting only what differs from the frame before.
#pragma once

#include "platform/display/DrawList.h"
#include "platform/display/Picture.h"

namespace velmora {

class Stage;

class Renderer {
 public:
  /// A stage of another size is scaled to fit and centred between bars.
  Renderer(Stage& stage, int width, int height);

  /// Answers the areas that were painted: none when nothing has changed.
  const std::vector<PixelRect>& render();

  Picture& frame() const { return *_frame; }
  Point toStage(Point framePoint) const { return view.inverted().apply(framePoint); }
  Rect toFrame(const Rect& stageRect) const { return view.apply(stageRect); }

 private:
  /// What is remembered of a blit of the previous frame.
  struct Painted {
    std::uint64_t identity;
    PixelRect area;
  };

  void findDamage();
  void addDamage(PixelRect area);
  void paintDamage();

  Stage& stage;
  RasterCache& cache;
  Ref<Picture> _frame;
  Matrix view;
  PixelRect stageArea;
  DrawList list;
  std::vector<Painted> previous;
  std::vector<PixelRect> damage;
  bool first = true;
};

}  // namespace velmora
