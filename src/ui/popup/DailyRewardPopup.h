// The daily login cycle, a card for each day. Taking today's coins is the only way out.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "ui/popup/AbstractPopup.h"

namespace velmora {

class PlayerModel;

class DailyRewardUnit final : public Sprite {
 public:
  /// A past day, today, or a later day.
  enum State { HAS_REWARD, CURRENT_REWARD, FUTURE_REWARD };

  /// Days count from 0.
  DailyRewardUnit(State state, int day, bool isVIP);

  const State state;
};

class DailyRewardPopup final : public AbstractPopup {
 public:
  static constexpr int POPUP_WIDTH = 747;
  static constexpr int POPUP_HEIGHT = 503;

  DailyRewardPopup();

  /// Lays the cards out.
  void init(int today, bool isVIP);
  Sprite* getRewardButton() const { return rewardButton.get(); }

 private:
  void createBack();
  void createDescription();
  void createCardPanel();
  void createRewardButton();

  Ref<DisplayObject> cardPanel;
  Ref<Sprite> rewardButton;
  FrameworkViewActivator activator{this};
};

class DailyRewardPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void takeReward();

  Inject<DailyRewardPopup> view{this};
  Inject<PlayerModel> player{this};
  /// What today's card shows, whatever a later login makes of the player meanwhile.
  int coins = 0;
};

}  // namespace velmora
