// A node of the display tree: its place, its look as a whole, its measures and its part in pointer input.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Effects.h"
#include "platform/display/InputEvents.h"

namespace velmora {

class DrawList;
class Sprite;
class Stage;
struct DrawState;

class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  Sprite* parent() const { return _parent; }
  /// Null while the object is not on stage.
  Stage* stage() const;
  void removeFromParent();

  /// Lets tests and guides find the object.
  const std::string& name() const;
  void setName(std::string name);

  // Numbers that are not finite are ignored.
  double x() const { return _position.x; }
  double y() const { return _position.y; }
  Point position() const { return _position; }
  void setX(double x) { moveTo({x, y()}); }
  void setY(double y) { moveTo({x(), y}); }
  void moveTo(double x, double y) { moveTo({x, y}); }
  void moveTo(Point position);
  void moveBy(double dx, double dy) { moveTo(_position + Point{dx, dy}); }

  double scaleX() const { return _scale.x; }
  double scaleY() const { return _scale.y; }
  void setScaleX(double scale) { setScale(scale, scaleY()); }
  void setScaleY(double scale) { setScale(scaleX(), scale); }
  void setScale(double scale) { setScale(scale, scale); }
  void setScale(double x, double y);

  /// Degrees, clockwise; applied after the scale.
  double rotation() const { return _rotation; }
  void setRotation(double degrees);
  double alpha() const { return _alpha; }
  void setAlpha(double alpha);
  bool visible() const { return _visible; }
  void setVisible(bool visible);

  /// Measured from the content, hidden children included, in the parent's coordinates. Writing them scales the object.
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double width);
  virtual void setHeight(double height);

  /// The box around the content, in the object's own coordinates.
  virtual Rect localBounds() const = 0;
  /// The same box in the coordinates of `space`, or of the stage when that is null.
  Rect boundsIn(const DisplayObject* space) const;
  Rect globalBounds() const { return boundsIn(nullptr); }

  /// From the object's own coordinates to its parent's, and to the stage's.
  Matrix matrix() const;
  Matrix globalMatrix() const;
  Point localToGlobal(Point point) const { return globalMatrix().apply(point); }
  Point globalToLocal(Point point) const { return globalMatrix().inverted().apply(point); }
  /// Where the pointer is, in the object's own coordinates.
  Point pointer() const;

  const ColorTransform& colorTransform() const;
  void setColorTransform(const ColorTransform& transform);
  /// Filters do not count in the measures.
  const std::vector<Filter>& filters() const;
  void setFilters(std::vector<Filter> filters);
  /// What lies outside the mask is not drawn, takes no input and does not count in the parent's measures.
  const std::optional<Mask>& mask() const;
  void setMask(std::optional<Mask> mask);

  /// Whether the object can be the target of pointer events. Sprites and text fields start on; a press on a bitmap, a
  /// shape or an object that is switched off goes to whatever else takes it there, or failing that to the parent.
  bool inputEnabled() const { return _inputEnabled; }
  void setInputEnabled(bool enabled) { _inputEnabled = enabled; }
  bool handCursor() const { return _handCursor; }
  void setHandCursor(bool shown) { _handCursor = shown; }

  /// What the object and everything drawn before it show is kept as a picture of its own, below the rest, so that
  /// what changes above it repaints only its own pixels. Meant for one large, mostly still object, such as a house.
  bool backdrop() const { return _backdrop; }
  void setBackdrop(bool backdrop) { _backdrop = backdrop; }

  /// Whether a point of the stage lies within the object's box, and on something that it visibly draws.
  bool hitsBox(Point stagePoint) const { return globalBounds().contains(stagePoint); }
  bool hitsPixel(Point stagePoint) const { return covers(globalToLocal(stagePoint), Precision::PIXEL); }

  /// How the pictures within an object are tested: by their boxes or by their pixels.
  enum class Precision { BOX, PIXEL };
  virtual bool covers(Point local, Precision precision) const = 0;
  /// A box in the parent's coordinates outside which the object and its descendants cover nothing. It is kept until
  /// one of them changes, so that a point is tested against a large tree without visiting most of it.
  const Rect& reach() const;
  /// Adds the content to a frame. Only the platform's own classes draw.
  virtual void draw(DrawList& list, const DrawState& state) const = 0;

 protected:
  /// Tells the stage that the next frame differs.
  void invalidate();

  EventDispatcher* eventParent() const override;
  void onListenerAdded(AnyEventType type) override;

 private:
  friend class DrawList;
  friend class Sprite;
  friend class Stage;

  /// What few objects have.
  struct Extras {
    std::string name;
    ColorTransform colorTransform;
    std::vector<Filter> filters;
    std::optional<Mask> mask;
  };

  const Extras& readExtras() const;
  Extras& editExtras();

  Sprite* _parent = nullptr;  // The parent clears it when it lets go.
  mutable Rect _reach;
  /// Its place among the parent's children.
  int siblingIndex = -1;
  Stage* _stage = nullptr;
  Point _position;
  Point _scale{1, 1};
  double _rotation = 0;
  double _alpha = 1;
  bool _visible = true;
  bool _inputEnabled = false;
  bool _handCursor = false;
  bool _backdrop = false;
  bool announced = false;
  bool leaving = false;
  /// While it is known, so are those of all the descendants.
  mutable bool reachKnown = false;
  std::unique_ptr<Extras> extras;
};

}  // namespace velmora
