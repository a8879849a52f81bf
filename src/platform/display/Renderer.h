// Keeps a picture of the stage up to date, painting only what differs from the frame before. A backdrop, such as the
// house, is kept as a picture of its own below the rest: what changes above it is painted over a copy of it, and when
// most of it has only moved, as while the house is panned, it and the frame are shifted and only what came into view,
// changed or lies above is painted.
#pragma once

#include <optional>
#include <span>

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
  using Blits = std::span<const Blit>;
  /// What has to be painted once the previous picture has been shifted by `shift`.
  void findDamage(Blits blits, const std::vector<Painted>& before, Shift shift, std::vector<PixelRect>& found) const;
  /// The way most of the blits moved since the previous frame, if they moved.
  static std::optional<Shift> likelyShift(Blits blits, const std::vector<Painted>& before);
  static void remember(Blits blits, std::vector<Painted>& painted);
  /// Calls `visit` for the parts of a stage area that are kept apart in the backdrop, with the step to where each is
  /// kept.
  template <class Visit>
  void visitKeptParts(const PixelRect& area, const Visit& visit) const;
  void paintBackdrop(Blits blits);
  /// Brings the backdrop up to date, and answers the step by which it was shifted, if it was.
  std::optional<Shift> updateBackdrop(Blits blits);
  /// Moves the frame's picture of the stage as the backdrop moved, so that only what came into view, what changed and
  /// what lies above need painting.
  void shiftFrame(Shift shift, Blits above);
  void paintFrame(Blits blits);

  Stage& stage;
  RasterCache& cache;
  Ref<Picture> _frame;
  /// The backdrop and all below it, without what is drawn above. It is kept rolled round, as on a cylinder in each
  /// direction: the stage's pixel (x, y) lies `backdropOrigin` further on, wrapped at the edges, so that a shift of the
  /// whole moves no pixel.
  Ref<Picture> backdrop;
  Shift backdropOrigin;
  Matrix view;
  PixelRect stageArea;
  DrawList list;
  std::vector<Painted> previousBackdrop;
  std::vector<Painted> previousAbove;
  std::vector<PixelRect> backdropDamage;
  std::vector<PixelRect> damage;
  std::vector<PixelRect> shiftedDamage;
  std::vector<PixelRect> changed;
  bool first = true;
};

}  // namespace velmora
