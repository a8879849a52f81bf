// The coin bar and the cash bar. Each is also the button that opens the currency shop.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class FlashMovie;
class GameTextField;
class PlayerModel;

class MoneyAreaBar final : public Sprite {
 public:
  MoneyAreaBar(std::string_view symbol, int amount);

  int amount() const { return _amount; }
  void setAmount(int amount);

 private:
  Ref<GameTextField> label;
  int _amount;
};

class MoneyArea final : public Sprite {
 public:
  /// The flag with the time at which the first-purchase badge was first made.
  static constexpr std::string_view SHOW_DOUBLE_ICON = "showDoubleIcon";

  MoneyArea();

  const Ref<MoneyAreaBar> coinBar;
  const Ref<MoneyAreaBar> cashBar;

  /// Shows the player's amounts, now and after every change.
  void fillModel(PlayerModel* model);

  /// The bars' corners on the stage.
  Point coinIconPoint() const { return localToGlobal(coinBar->position()); }
  Point cashIconPoint() const { return localToGlobal(cashBar->position()); }

  void flashCoin();
  void flashCash();

  /// The badge exists only during its first week.
  void setDoubleVisible(bool visible);

 private:
  void createDoubleIcon();
  void showAmounts();
  void onCoinPressed();
  void onCashPressed();

  Weak<PlayerModel> player;
  Ref<FlashMovie> coinFlash;
  Ref<FlashMovie> cashFlash;
  Ref<DisplayObject> doubleIcon;
};

}  // namespace velmora
