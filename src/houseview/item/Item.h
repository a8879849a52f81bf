// The view of everything but walls and wallpapers: its picture for each orientation, the marker of its delivery, and
// its care tip.
#pragma once

#include "houseview/item/MapItemBase.h"

namespace velmora {

class Bitmap;
class CareTip;

class Item final : public MapItemBase {
 public:
  explicit Item(ItemData* data) : MapItemBase(data) {}

  void render() override;
  void changeDirection(Direction direction);
  /// Null before `render`.
  Bitmap* content() const;
  /// The picture's box around the origin.
  Rect pictureBox() const;
  double anchorX() const { return -pictureBox().x; }
  double anchorY() const { return -pictureBox().y; }
  /// On the screen, where tips about the item rise from.
  Point topCentre() const;
  /// Whether a point of the screen is on a visible pixel, or on the clock or the sign-for marker while it shows.
  bool hitTest(Point screenPoint) const;

  void showGreenRect();
  void hideGreenRect();
  /// Dimmed, to show that a small thing cannot be put on it.
  bool isDark() const { return _isDark; }
  void setIsDark(bool dark);

  /// Does nothing before `render`.
  void addCareTip(ItemCareType type);
  void removeCareTip();
  CareTip* tip() const;
  /// That of its tip; none without one.
  std::optional<ItemCareType> careType() const;
  void showTip() { setTipVisible(true); }
  void hideTip() { setTipVisible(false); }

  void startDelivering();
  void endDelivering();
  void waitSignFor();
  void signFor();
  void startBuild();
  std::int64_t deliverySecondsLeft() const;
  /// Shows the saved delivery state at home, and lets a delivery run on.
  void checkDeliveryStatus();
  /// In a friend's house, what is not ready is only darkened.
  void checkFriendStatus();
  /// Announces an arrival whose time has come, once the item is on the display.
  void checkArrival();

 private:
  void applyDirection();
  void enterState(DeliveryStatus status, std::string_view markerSymbol);
  void setDarkened(bool darkened);
  void placeMarkers();
  void keepMarkerOutFromUnderControls();
  void setTipVisible(bool visible);
  void onCareCompleted();

  Ref<Bitmap> picture;
  Ref<Bitmap> marker;
  Ref<Shape> greenRect;
  Ref<CareTip> _tip;
  bool _isDark = false;
};

}  // namespace velmora
