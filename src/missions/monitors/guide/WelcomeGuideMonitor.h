// The first guide: it greets the player and leads through buying a sofa, its delivery and signing for it.
#pragma once

#include "missions/monitors/guide/GuideMissionMonitor.h"

namespace velmora {

class Item;
class ItemsModel;
class MapItemEvent;
class StuffPanel;
enum class DeliveryStatus;

class WelcomeGuideMonitor final : public GuideMissionMonitor {
 public:
  WelcomeGuideMonitor() : GuideMissionMonitor(Entrance::AT_ONCE) {}

 private:
  Steps initSteps() override;
  void onCompleted() override;

  void greet();
  void leadToShop();
  void leadToSofas();
  void pickCard();
  void putDown();
  void showFreeSpot();
  void pointAtFreeSpot();
  void onPutDown(const MapItemEvent& event);
  void onPickedAgain();
  void endTickText();
  void offerQuickDelivery();
  void awaitDelivery();
  void awaitSigning();

  StuffPanel& panel() const;
  void holdShopOpen();
  void releaseShop();
  void letGoOfShop();
  void leaveShop();
  void awaitPurchase();
  void onBuy(const MapItemEvent& event);
  /// Null when there is none.
  Item* findItem(DeliveryStatus status) const;
  void lockOnto(const Item* item);

  Inject<ItemsModel> itemsModel{this};
  /// The arrow at a free spot for the item in hand, which goes with the item.
  Subscriptions spotting;
  /// While the quick-delivery panel is open.
  Subscriptions offering;
  /// Whether a purchase was refused in this run.
  bool wasRefused = false;
  bool showingTick = false;
};

}  // namespace velmora
