// Every action on a thing of the home map but selling it and building it from parts: putting down, buying, moving,
// turning, storing, swapping a floor or a wallpaper, and the steps of a delivery.
#pragma once

#include <optional>

#include "house/items/ItemCommandBase.h"

namespace velmora {

class CareItemModel;
class LogManager;

class HandleItemCommand final : public ItemCommandBase {
 public:
  Inject<LogManager> logManager{this};
  Inject<CareItemModel> careModel{this};

  void execute() override;

 private:
  struct Price {
    bool inCash;
    int amount;
  };

  // One for each type of event.
  void saveMove();
  void rotate();
  void putDownFromShop();
  void putDownFromStorage();
  void buy();
  void cancelBuy();
  void store();
  void swapFromStorage();
  void signFor();
  void completeDelivery();
  void deliverAtOnce();

  Price price() const;
  void pay(Price cost);
  void reportPurchase(const std::optional<Price>& paid) const;
  /// Each answers the screen point from which the price rises.
  Point buyFurniture();
  Point layFloor();
  Point hangWallpaper();

  void putDown();
  /// Makes the thing a placed item of the player's: out of the storage, or under a new id.
  void takeOwnership();
  void moveItemToStorage(ItemData& stored);
  void storeFurniture(Item& furniture);
  int arrive(int experienceRow);
  void backToEditMode();
};

}  // namespace velmora
