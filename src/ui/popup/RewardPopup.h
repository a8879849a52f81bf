// Announces gains. Confirming closes it and credits them, once; one that another popup replaces credits nothing.
//
//   Game::popupManager().addToQueue(make<RewardPopup>(text, Reward{.coin = 50, .exp = 5}));
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "ui/popup/NormalPopup.h"

namespace velmora {

class ItemsModel;
class PlayerModel;

struct Reward {
  int coin = 0;
  int exp = 0;
  int cash = 0;
  /// False when the opener credits the gains itself.
  bool autoApply = true;
  /// One item for the storage, or empty.
  std::string gid;
};

class RewardPopup final : public NormalPopup {
 public:
  /// The text is markup: whatever the server supplied for it must have passed `escapeMarkup`.
  explicit RewardPopup(std::string text, Reward reward = {});

  const Reward reward;

 private:
  void createContent() override;
  Ref<Sprite> createGains() const;

  std::string text;
  FrameworkViewActivator activator{this};
};

class RewardPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void onConfirmed();

  Inject<RewardPopup> view{this};
  Inject<PlayerModel> player{this};
  Inject<ItemsModel> items{this};
};

}  // namespace velmora
