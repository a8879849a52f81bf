// The arrow with which a guide points at a control. The alignment names the side of the target on which it stands: one
// of the three top or the three bottom points.
#pragma once

#include <vector>

#include "base/layout/Aligns.h"
#include "platform/display/Sprite.h"

namespace velmora {

/// Its point lies on its origin.
class Arrow final : public Sprite {
 public:
  explicit Arrow(Aligns align = Aligns::TOP);

  /// The side of its target on which it stands.
  Aligns align() const { return _align; }
  /// Where its point comes to rest, on the screen.
  Point pointsAt() const { return _pointsAt; }
  /// Where its point turns back, away from the target.
  Point swingsFrom() const { return _swingsFrom; }
  void setSwingsFrom(Point globalPoint) { _swingsFrom = globalPoint; }
  /// The control it points at; null for a spot on the screen, or once the control has gone.
  const DisplayObject* target() const { return _target.get(); }
  void setPointsAt(Point globalPoint, const DisplayObject* target = nullptr);

 private:
  Aligns _align;
  Point _pointsAt;
  Point _swingsFrom;
  Weak<DisplayObject> _target;
};

/// Moves an arrow to and fro until it is stopped or taken off its layer. It does not follow a target that moves.
class ArrowMotion final : public Object {
 public:
  static constexpr double ARROW_MOTION_DURATION = 0.6;
  static constexpr double ARROW_MOTION_DISTANCE = 30;
  static constexpr double ARROW_MOTION_CORNER_DISTANCE = 42;
  /// The offset at which a guide's arrow comes to rest just inside its target, so that it never seems to mean a
  /// neighbour.
  static constexpr int INSET = -36;
  /// For a button too small to hold the whole swing.
  static constexpr int SMALL_INSET = -12;

  ArrowMotion(Sprite* container, const DisplayObject* target, Aligns align = Aligns::TOP, int offset = 0);
  /// Where on the screen, from the point where it comes to rest, a player may press on such an arrow in that container:
  /// along its swing and that share of its length beyond, and a little to either side.
  static std::vector<Point> pressesOn(const Sprite& container, Aligns align, double shaft);
  /// The box of the screen, from the point where it comes to rest, that such an arrow covers somewhere on its swing.
  static Rect sweptOn(const Sprite& container, Aligns align);
  /// At a point of the screen, such as a spot on the floor, rather than at a control.
  ArrowMotion(Sprite* container, Point globalPoint, Aligns align = Aligns::TOP);

  void stop();

 private:
  /// How such an arrow lies on the screen, from the point where it comes to rest.
  struct Frame {
    const Sprite& container;
    Point origin;
    /// Away from the target, and across the arrow, in the container.
    Point along;
    Point across;
    double swing;
    /// Of its picture.
    double length;
    double width;

    /// On the screen: that far along, and that share of its width across.
    Point at(double distance, double side) const {
      return container.localToGlobal(along * distance + across * (side * width)) - origin;
    }
  };
  static Frame frameOf(const Sprite& container, Aligns align);

  void onCreated() override { approach(); }
  void approach() { moveTo(endPoint, {this, &ArrowMotion::retreat}); }
  void retreat() { moveTo(startPoint, {this, &ArrowMotion::approach}); }
  void moveTo(Point point, const Callback<>& then);

  Ref<Arrow> arrow;
  Point endPoint;
  Point startPoint;
};

}  // namespace velmora
