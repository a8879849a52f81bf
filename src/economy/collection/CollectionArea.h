// The coin bag's countdown, and the bag itself once it is full. The head-up display does not place it.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "platform/display/Sprite.h"

namespace velmora {

class CollectionModel;
class GameTextField;
class NoticeTipManager;
class PlayerModel;

class CollectionArea final : public Sprite {
 public:
  CollectionArea();

  /// Its origin is its middle.
  const Ref<Sprite> bag;

  void setCountDown(int seconds);
  void showBag();
  void hideBag();

 private:
  void pulseTo(double scale);

  Ref<GameTextField> countDown;
  FrameworkViewActivator activator{this};
};

class CollectionAreaMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void showCountDown();
  void fillBag();
  void offerBag();
  void collect();

  Inject<CollectionArea> view{this};
  Inject<CollectionModel> collection{this};
  Inject<PlayerModel> player{this};
  Inject<NoticeTipManager> tips{this};
};

}  // namespace velmora
