/*
 * Counts down to the coin bag, offers it as a pulsing icon when the time is up, and pays its coins
 * out on a press. The mediator turns the model's signals into calls on the view. The amount is
 * fixed when the bag fills and waits in the model's record until it is collected, which also
 * starts the next countdown.
 */
#include "economy/collection/CollectionArea.h"

#include "base/lang/Lang.h"
#include "base/utils/DateFormatter.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "economy/collection/CollectionModel.h"
#include "platform/tween/Tween.h"
#include "shell/native/NotificationUtil.h"
#include "shell/player/Amounts.h"
#include "shell/player/PlayerModel.h"
#include "ui/asset/Asset.h"
#include "ui/text/GameTextField.h"
#include "ui/tip/NoticeTipManager.h"

namespace velmora {
namespace {

constexpr double WIDTH = 100;
constexpr double SMALL_SCALE = 0.8;
constexpr double PULSE_SECONDS = 0.8;

}  // namespace

CollectionArea::CollectionArea()
    : bag(addNew<Sprite>()), countDown(GameTextField::createFitted("", Config::STYLE().collectionField(), WIDTH)) {
  DisplayUtil::add(Asset::getBitmap("CollectionIcon").get(), bag.get(), 0, 0, Aligns::CENTER);
  bag->moveTo(WIDTH / 2, bag->height() / 2);
  DisplayUtil::add(countDown.get(), this, 0, bag->height());
  hideBag();
}

void CollectionArea::setCountDown(int seconds) { countDown->setText(DateFormatter::formatCountDown(seconds)); }

void CollectionArea::showBag() {
  bag->setVisible(true);
  pulseTo(SMALL_SCALE);
}

// Each finished tween starts the next, so without the kill the pulse would go on unseen. It may
// stop midway, hence the scale of 1.
void CollectionArea::hideBag() {
  Tween::killTweensOf(bag.get());
  bag->setScale(1);
  bag->setVisible(false);
}

// Reaching 0.8 starts a tween to 1, and reaching 1 starts one to 0.8: a beat of 1.6 seconds that
// lasts until `hideBag`.
void CollectionArea::pulseTo(double scale) {
  const auto turnBack = [this, scale] { pulseTo(scale < 1 ? 1 : SMALL_SCALE); };
  Tween::killTweensOf(bag.get());
  Tween::to(bag.get(), PULSE_SECONDS, {.scaleX = scale, .scaleY = scale}, {.onComplete = {this, turnBack}});
}

// The listeners come first, since `start` ticks at once and may complete within the call.
void CollectionAreaMediator::onRegister() {
  addSignalListener(collection->completed, {this, &CollectionAreaMediator::fillBag});
  addSignalListener(collection->ticked, {this, &CollectionAreaMediator::showCountDown});
  addEventListener(view->bag.get(), PointerEvent::PRESS, {this, &CollectionAreaMediator::collect});
  if (collection->startAt() == 0) {
    view->setCountDown(0);
  } else if (collection->isCompleted()) {
    // Not `fillBag`, so a saved bag keeps the amount it was filled with.
    offerBag();
  } else {
    collection->start(false, player->homeValue());
  }
}

void CollectionAreaMediator::showCountDown() { view->setCountDown(collection->leftTime()); }

void CollectionAreaMediator::fillBag() {
  // With a cap of 300, a home value of 500 gives 300.
  collection->setCollectionCoin(std::min(Config::COLLECTION().maxCollectionCoin(), player->homeValue()));
  offerBag();
}

void CollectionAreaMediator::offerBag() {
  view->showBag();
  NotificationUtil::notifyCollection(Lang::getWord("notification", "collect_coin"));
}

void CollectionAreaMediator::collect() {
  // Read before the restart, which replaces the whole record and so sets the coins to 0.
  player->setCoin(saturatingAdd(player->coin(), collection->collectionCoin()));
  tips->flyTip(FlyTipType::COIN, DisplayUtil::getGlobalPoint(view->bag.get()));
  // Before the restart, since a countdown without length fills the bag again at once.
  view->hideBag();
  collection->start(true, player->homeValue());
}

}  // namespace velmora
