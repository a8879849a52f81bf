// The tips layer of a map. It keeps menus, panels and icons pinned to floor points or to sprites while the map pans and
// zooms, without zooming them. A pin lasts until its display leaves the layer.
#pragma once

#include "platform/iso/IsoView.h"

namespace velmora {

class MapInfo final : public Sprite {
 public:
  /// The layer has the view's coordinates.
  explicit MapInfo(IsoView* view) : view(share(view)) {}

  /// Centres the display on the point.
  void addTip(DisplayObject* display, IsoPoint point) { add({.display = display, .point = point}); }
  /// The same for buttons: like every tip on an item, they stay within reach while what they belong to is on screen,
  /// and like panels they keep clear of the head-up display's controls.
  void addMenu(DisplayObject* display, IsoPoint point) { add({.display = display, .point = point, .isMenu = true}); }
  /// The same for panels, which also keep clear of the head-up display's controls while any of them is on screen.
  void addPanel(DisplayObject* display, IsoPoint point) { add({.display = display, .point = point, .isPanel = true}); }
  /// Puts the display's origin on `offset`, in the sprite's coordinates. A sprite holds one pin; an earlier one lets
  /// go. A menu also keeps clear of the head-up display's controls.
  void addTipOnItem(DisplayObject* display, IsoSprite* sprite, Point offset, bool isMenu = false);
  void calculateTipsPos();
  /// How far a box of the layer must move to lie on the screen and clear of the head-up display's controls.
  Point shiftIntoView(const Rect& box) const;
  /// Hides what stands on the map while its box on the stage lies under a control of the head-up display, where it
  /// could be neither read nor told apart from the control, and shows it again once it is clear. Called each frame, as
  /// the house moves under the display and the display changes over the house.
  static void hideUnderControls(DisplayObject& display, const Rect& onStage);

 private:
  struct Pin {
    Weak<DisplayObject> display;
    std::optional<IsoPoint> point;
    Weak<IsoSprite> sprite;
    Point offset;
    bool isMenu = false;
    bool isPanel = false;
  };

  void add(const Pin& pin);
  void keepWithinReach(DisplayObject& display, const Rect& owner) const;
  void keepClearOfControls(DisplayObject& display) const;
  std::vector<Rect> controls() const;

  Ref<IsoView> view;
  std::vector<Pin> pins;
};

}  // namespace velmora
