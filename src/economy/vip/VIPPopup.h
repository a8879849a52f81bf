// Tells whether the player is a VIP and what that brings, and offers three lengths of membership.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "ui/popup/AbstractPopup.h"

namespace velmora {

class PlayerModel;
enum class VIPStatus;

class VIPPopup final : public AbstractPopup {
 public:
  VIPPopup();

  /// Builds the content, once. The expiry is the server's text.
  void setVIPStatus(VIPStatus status, const std::string& expiry);

 private:
  void addTo(Sprite* container) override;
  void createFrame();
  Ref<Sprite> createOffers();
  void createDescription(double top);

  FrameworkViewActivator activator{this};
};

class VIPPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  Inject<VIPPopup> view{this};
  Inject<PlayerModel> player{this};
};

}  // namespace velmora
