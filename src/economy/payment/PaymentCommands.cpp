/*
 * Runs the currency shop from opening it to settling an order. BuyMoneyCommand sets the store up,
 * asks for products and shows the popup; PaymentCommand buys the pack that was picked. Both paths
 * end in credit, which pays out, notes the order id and saves, and in reportConsumed, which tells
 * the server. The steps are chained through store callbacks, so a step whose answer does not come
 * leaves the later ones undone. The list of credited orders is what ties a purchase to a later
 * restore of the same order.
 */
#include "economy/payment/PaymentCommands.h"

#include <fmt/format.h>

#include "base/lang/Lang.h"
#include "base/tracer/Tracer.h"
#include "config/Config.h"
#include "economy/Connection.h"
#include "economy/payment/IABExtension.h"
#include "economy/payment/PaymentEvents.h"
#include "economy/payment/PaymentPopup.h"
#include "shell/Game.h"
#include "shell/manager/GameDataManager.h"
#include "shell/player/Amounts.h"
#include "shell/player/PlayerModel.h"
#include "shell/server/IServer.h"
#include "ui/popup/MessagePopup.h"

namespace velmora {
namespace {

/// What the store answers to a setup or a consumption.
struct StoreAnswer {
  Json result;
  std::string orderId;

  void fields(auto&& field) {
    field("result", result);
    field("orderId", orderId);
  }
};

struct StoreProduct {
  std::string productId, price, title, description;

  void fields(auto&& field) {
    field("productId", productId);
    field("price", price);
    field("title", title);
    field("description", description);
  }
};

struct StorePurchase {
  std::string productId, orderId, developerPayload, purchaseToken;

  void fields(auto&& field) {
    field("productId", productId);
    field("orderId", orderId);
    field("developerPayload", developerPayload);
    field("purchaseToken", purchaseToken);
  }
};

// The word is compared as it is spelled here, so it may change only together with what the native
// side sends. Other answers count as not consumed.
bool isConsumed(const StoreAnswer& answer) { return json::toText(answer.result) == "succed"; }

void tell(const std::string& message, int width) {
  Game::popupManager().addToStack(
      make<MessagePopup>(message, MessageOptions{.hasCancel = false, .width = width}).get());
}

}  // namespace

void PurchaseCommandBase::credit(const std::string& orderId, const PaymentUnit& pack) {
  // The status must be taken before setFirstPay(false) below, which ends the offer. A pack with
  // count 100 and add 10 pays 100 + 100 = 200 while the offer runs, and 110 after it.
  const auto status = payments->checkPaymentStatus(player->firstPay(), player->createTime());
  const int amount = pack.count + bonusOf(pack, status);
  player->setFirstPay(false);
  if (pack.coinOrCash == PaymentType::COIN) {
    player->setCoin(saturatingAdd(player->coin(), amount));
  } else {
    player->setCash(saturatingAdd(player->cash(), amount));
  }
  // The money must reach the disk in the same write as the note that the order is settled.
  payments->addOrder(orderId);
  gameData->immediatelySave();

  const auto gain = fmt::format("{} {}", amount, Lang::getWord("common", nameOf(pack.coinOrCash)));
  tell(Lang::getWord("popup", "buy_money_success", gain), 450);
  Tracer::add("[PurchaseCommandBase/credit]", {{"count", pack.count}, {"add", pack.add}, {"credited", amount}});
}

void PurchaseCommandBase::reportConsumed(const std::string& orderId, const PaymentUnit& pack) {
  // The server expects the product id under the key "orderId".
  server->call(CallName::PAY_CONSUME, {{"serial", orderId}, {"orderId", pack.id}},
               {UNOWNED, [] { Tracer::add("[PurchaseCommandBase/reportConsumed]", "recorded"); }});
}

void BuyMoneyCommand::execute() {
  // Both checks come before getInstance, so the bridge is not created on a device without native
  // extensions.
  if (!Config::DEVICE().hasNativeExtensions()) return tell(Lang::getWord("popup", "payment_unavailable"), 450);
  if (!requireConnection(174)) return;
  IABExtension::getInstance().startSetup(Config::PAYMENT().base64PublicKey(), {this, &BuyMoneyCommand::onSetUp});
}

void BuyMoneyCommand::onSetUp(const Json& answer) {
  // Setup is started on every opening, but once the products have come its answer no longer
  // matters: the popup opens even if this later setup failed, and the inventory is not queried
  // again.
  if (payments->hasGetProducts) return showPacks();
  // A truthy result means failure here, the reverse of isConsumed, which looks for a word of
  // success. The shop then stays closed and the reason is traced.
  if (const Json result = json::read<StoreAnswer>(answer).result; !json::isTruthy(result)) {
    Tracer::add("[BuyMoneyCommand/paymentSetupHandler]failed", result);
    return;
  }
  std::vector<std::string> ids;
  std::ranges::transform(Config::PAYMENT().paymentUnitList(), std::back_inserter(ids), &PaymentUnit::id);
  IABExtension::getInstance().queryInventory(ids, {this, &BuyMoneyCommand::onProducts},
                                             {this, &BuyMoneyCommand::onUnconsumed});
}

void BuyMoneyCommand::onProducts(const Json& products) {
  for (const StoreProduct& product : json::read<std::vector<StoreProduct>>(products)) {
    const auto& id = product.productId;
    // The store's texts are written into the configured pack itself, from which the cards later
    // take their price. An id that is not configured is traced and skipped, and the others are
    // still applied.
    if (PaymentUnit* pack = Config::PAYMENT().getPaymentUnitById(id)) {
      pack->priceContent = product.price;
      pack->title = product.title;
      pack->description = product.description;
    } else {
      Tracer::add("[BuyMoneyCommand/onProducts]", "unit is null. id=" + id);
    }
  }
  // Set even if no product matched, so the query is not repeated in this run; packs without a
  // price fall back to the general word.
  payments->hasGetProducts = true;
  showPacks();
}

void BuyMoneyCommand::showPacks() {
  const auto status = payments->checkPaymentStatus(player->firstPay(), player->createTime());
  Game::popupManager().popup(make<PaymentPopup>(status, player->createTime()).get());
}

void BuyMoneyCommand::onUnconsumed(const Json& purchase) {
  // An answer without an object holds no purchase to restore.
  if (!purchase.is_object()) return;
  const auto unconsumed = json::read<StorePurchase>(purchase);
  // The answer to a consumption is read for its result and order id alone, so the product id is
  // captured here for onRestored to find the pack by.
  const auto onAnswer = [this, id = unconsumed.productId](const Json& answer) { onRestored(answer, id); };
  IABExtension::getInstance().consumePurchase(unconsumed.orderId, {this, onAnswer});
}

void BuyMoneyCommand::onRestored(const Json& answer, const std::string& productId) {
  const auto consumed = json::read<StoreAnswer>(answer);
  const auto& orderId = consumed.orderId;
  const PaymentUnit* pack = Config::PAYMENT().getPaymentUnitById(productId);
  // An order can come back although it was paid out: PaymentCommand credits first, and if the
  // consumption then fails the store still lists the order. The check against the credited orders
  // prevents a second payout.
  if (pack == nullptr || !isConsumed(consumed) || payments->hasOrderApply(orderId)) return;
  // Here the store has consumed the order before it is credited, the opposite of onPurchased.
  credit(orderId, *pack);
  reportConsumed(orderId, *pack);
}

void PaymentCommand::execute() {
  IABExtension::getInstance().launchPurchaseFlow(event->unit.id, {this, &PaymentCommand::onPurchased},
                                                 {this, &PaymentCommand::onFailed});
}

void PaymentCommand::onPurchased(const Json& purchase) {
  const auto bought = json::read<StorePurchase>(purchase);
  const auto& orderId = bought.orderId;
  // Without its id the order cannot be settled now. If there is one, the store will report it as unconsumed.
  if (orderId.empty()) return onFailed();
  const PaymentUnit& pack = event->unit;
  server->call(CallName::GOOGLE_PAY, {{"serial", orderId},
                                      {"memo", bought.developerPayload + "|" + bought.purchaseToken},
                                      {"type", nameOf(pack.coinOrCash)},
                                      {"productId", pack.id},
                                      {"status", 1}});
  // Credited before it is consumed, so the player has the money even if the consumption fails. The
  // order id noted by credit lets a later restore recognise the order.
  credit(orderId, pack);
  IABExtension::getInstance().consumePurchase(orderId, {this, &PaymentCommand::onConsumed});
}

void PaymentCommand::onFailed() { tell(Lang::getWord("popup", "buy_money_failed"), 600); }

void PaymentCommand::onConsumed(const Json& answer) {
  // The player is already paid at this point, so a failed consumption is traced and not shown.
  if (const auto consumed = json::read<StoreAnswer>(answer); isConsumed(consumed))
    return reportConsumed(consumed.orderId, event->unit);
  Tracer::add("[PaymentCommand/onConsumed]failed", answer);
}

}  // namespace velmora
