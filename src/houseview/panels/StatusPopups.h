// The small panels that stand on the map itself: the countdowns of a delivery and of a building room, and the offer to
// build a room. They change nothing; their buttons only signal.
#pragma once

#include "base/signals/Signal.h"
#include "platform/display/Sprite.h"

namespace velmora {

class GameTextField;
class IconLabel;
class Item;
class LabelButton;
class ProgressBar;
class RoomData;

/// A frame with a title, a price at the bottom left and a button at the bottom right.
class AbstractMiniPopup : public Sprite {
 public:
  LabelButton& button() const;

 protected:
  struct Look {
    int width;
    int height;
    std::string title;
    std::string buttonLabel;
    std::string_view currencyIcon;
  };

  explicit AbstractMiniPopup(const Look& look);

  virtual void quickButton_clickHandler() = 0;

  void setTitle(const std::string& text);
  void setCost(int cost);

 private:
  Ref<GameTextField> title;
  Ref<IconLabel> costLabel;
  Ref<LabelButton> _button;
};

class ProgressStatusPopup : public AbstractMiniPopup {
 public:
  /// When the countdown ends or is stopped.
  Signal completed{this};

  void stop();

 protected:
  /// The texts are the words "title" and "button_text" of the group.
  explicit ProgressStatusPopup(std::string_view wordGroup);

  /// Completes at once when no time is left.
  void startTick(std::int64_t startTime, int totalSeconds);
  /// The cash that it takes not to wait.
  virtual int getCost(double secondsLeft) const = 0;

 private:
  void tick();

  Ref<ProgressBar> bar;
  Ref<GameTextField> timeField;
  std::int64_t endTime = 0;
  int totalTime = 0;
};

class DeliverStatusPopup final : public ProgressStatusPopup {
 public:
  Signal quickDeliver{this};

  DeliverStatusPopup() : ProgressStatusPopup("deliver") {}

  void reset(Item* item);
  Item* item() const;

 private:
  int getCost(double secondsLeft) const override;
  void quickButton_clickHandler() override { quickDeliver.dispatch(); }

  Ref<Item> _item;
};

class BuildRoomStatusPopup final : public ProgressStatusPopup {
 public:
  Signal quickBuild{this};

  BuildRoomStatusPopup() : ProgressStatusPopup("buildRoom") {}

  void reset(const RoomData& room);
  const std::string& roomId() const { return _roomId; }
  int roomIndex() const { return _roomIndex; }

 private:
  int getCost(double secondsLeft) const override;
  void quickButton_clickHandler() override { quickBuild.dispatch(); }

  std::string _roomId;
  int _roomIndex = 0;
};

class BuildRoomPopup final : public AbstractMiniPopup {
 public:
  static constexpr int WIDTH = 290;
  static constexpr int HEIGHT = 180;

  Signal buildSignal{this};

  BuildRoomPopup();

  /// `roomIndex` is the room's place in the order of building, which sets its price.
  void reset(const RoomData& room, int roomIndex);
  const std::string& roomId() const { return _roomId; }
  int roomIndex() const { return _roomIndex; }

 private:
  void quickButton_clickHandler() override { buildSignal.dispatch(); }

  Ref<GameTextField> notice;
  std::string _roomId;
  int _roomIndex = 0;
};

}  // namespace velmora
