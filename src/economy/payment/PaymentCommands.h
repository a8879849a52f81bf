// Selling coin and cash packs through the store. An order is credited exactly once: when it is bought, or, if the game
// never heard of that, when the store reports it as still unconsumed.
#pragma once

#include "base/framework/ICommand.h"
#include "platform/core/Json.h"

namespace velmora {

class GameDataManager;
class IServer;
class PaymentEvent;
class PaymentModel;
class PlayerModel;
struct PaymentUnit;

class PurchaseCommandBase : public ICommand {
 protected:
  void credit(const std::string& orderId, const PaymentUnit& pack);
  void reportConsumed(const std::string& orderId, const PaymentUnit& pack);

  Inject<PlayerModel> player{this};
  Inject<PaymentModel> payments{this};
  Inject<IServer> server{this};
  Inject<GameDataManager> gameData{this};
};

/// Opens the currency shop. The first opening of a run fetches the prices and restores an unconsumed purchase.
class BuyMoneyCommand final : public PurchaseCommandBase {
 public:
  void execute() override;

 private:
  void onSetUp(const Json& answer);
  void onProducts(const Json& products);
  void showPacks();
  void onUnconsumed(const Json& purchase);
  void onRestored(const Json& answer, const std::string& productId);
};

/// Buys the pack that the player picked.
class PaymentCommand final : public PurchaseCommandBase {
 public:
  void execute() override;

 private:
  void onPurchased(const Json& purchase);
  void onFailed();
  void onConsumed(const Json& answer);

  Inject<PaymentEvent> event{this};
};

}  // namespace velmora
