// Sells for coin, after a confirmation: a piece of furniture with what stands on it, or a stored floor or wallpaper
// that is being previewed.
#pragma once

#include "house/items/ItemCommandBase.h"

namespace velmora {

class SellItemCommand final : public ItemCommandBase {
 public:
  void execute() override;

 private:
  void onConfirmed();
  void sellFurniture(Item& furniture);
  void sellPreviewed();
  void sell(MapItemBase& sold, Point tipPoint);
};

}  // namespace velmora
