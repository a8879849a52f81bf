// What a layout group places: a display object in its atom, or another group.
#pragma once

#include <optional>

#include "platform/display/DisplayObject.h"

namespace velmora {

class ILayoutElement : public Object {
 public:
  virtual double x() const = 0;
  virtual void setX(double x) = 0;
  virtual double y() const = 0;
  virtual void setY(double y) = 0;
  virtual double width() const = 0;
  virtual double height() const = 0;
  /// Place the edges of what is drawn, wherever the origin lies.
  virtual bool useBounds() const = 0;
  virtual void setUseBounds(bool useBounds) = 0;
};

class AtomLayout : public ILayoutElement {
 public:
  explicit AtomLayout(DisplayObject* target, bool useBounds = false);

  DisplayObject* target() const { return _target.get(); }

  double x() const override { return _target->x() + inset().x; }
  void setX(double x) override { _target->setX(x - inset().x); }
  double y() const override { return _target->y() + inset().y; }
  void setY(double y) override { _target->setY(y - inset().y); }
  double width() const override { return _target->width(); }
  double height() const override { return _target->height(); }
  bool useBounds() const override { return _useBounds; }
  /// The atom keeps its place, so the display object moves.
  void setUseBounds(bool useBounds) override;

 private:
  /// From the target's origin to the atom's position.
  Point inset() const;

  Ref<DisplayObject> _target;
  bool _useBounds;
  /// Taken when first needed, and never again.
  std::optional<Rect> bounds;
};

}  // namespace velmora
