/*
 * Plays the store for the game, keeping orders in the "Billing" store between requests. Each
 * action finds the names of its callbacks among its arguments and reports back through `answer`,
 * as the matching `Behaviour` field decides. A purchase appends an order to the unconsumed list,
 * an inventory query offers the oldest one again, and consumption removes it by its order id.
 */
#include "platform/extensions/LocalBilling.h"

#include "platform/core/Runtime.h"
#include "platform/extensions/Uuid.h"
#include "platform/host/LaunchOptions.h"
#include "platform/io/Stores.h"

namespace velmora {
namespace {

Store& store() { return service<Stores>().open("Billing"); }

// Replaces the whole list and flushes it at once. Callers do this before they answer, so the game
// hears of a change only after it was handed to the store.
void keep(Json::array_t purchases) {
  store().data()["unconsumed"] = std::move(purchases);
  store().flush();
}

std::string priceText() { return service<SystemInfo>().language == "zh-TW" ? "免費" : "Free"; }

}  // namespace

LocalBilling::LocalBilling() {
  defineAction("startSetup", std::bind_front(&LocalBilling::startSetup, this));
  defineAction("queryInventory", std::bind_front(&LocalBilling::queryInventory, this));
  defineAction("launchPurchaseFlow", std::bind_front(&LocalBilling::launchPurchaseFlow, this));
  defineAction("consumePurchase", std::bind_front(&LocalBilling::consumePurchase, this));
}

const Json::array_t& LocalBilling::unconsumed() const { return json::elements(json::at(store().data(), "unconsumed")); }

void LocalBilling::startSetup(const Json& arguments) {
  _publicKey = json::toText(json::at(arguments, 0));
  // FAIL and CANCEL both give a false result here; STALL reports nothing.
  answer(setup, json::at(arguments, 1), {{"result", setup == Behaviour::SUCCEED}});
}

void LocalBilling::queryInventory(const Json& arguments) {
  // A failure uses the same callback as the product list, but with null data, which arrives as an
  // empty text.
  if (inventory != Behaviour::SUCCEED) return answer(inventory, json::at(arguments, 1), nullptr);
  Json products = Json::array();
  for (const Json& id : json::elements(json::at(arguments, 0))) {
    products.push_back({{"productId", id}, {"price", priceText()}, {"title", id}, {"description", ""}});
  }
  answer(inventory, json::at(arguments, 1), products);
  // Only the oldest order is offered. With two left over, the first must be consumed before a
  // query brings up the second.
  if (!unconsumed().empty()) answer(inventory, json::at(arguments, 2), unconsumed().front());
}

void LocalBilling::launchPurchaseFlow(const Json& arguments) {
  // STALL is not turned away here: the order is still made and kept below, and only the report is
  // dropped.
  if (purchase == Behaviour::FAIL || purchase == Behaviour::CANCEL) {
    return answer(purchase, json::at(arguments, 2), {{"cancelled", purchase == Behaviour::CANCEL}});
  }
  const Json order = {{"orderId", makeUuid()},
                      {"productId", json::at(arguments, 0)},
                      {"developerPayload", "local"},
                      {"purchaseToken", makeUuid()}};
  // This must be a copy, since `unconsumed()` refers into the store that `keep` overwrites.
  auto purchases = unconsumed();
  purchases.push_back(order);
  keep(std::move(purchases));
  answer(purchase, json::at(arguments, 1), order);
}

void LocalBilling::consumePurchase(const Json& arguments) {
  const Json& orderId = json::at(arguments, 0);
  auto purchases = unconsumed();
  const auto isThatOrder = [&](const Json& order) { return json::at(order, "orderId") == orderId; };
  // The erasing runs only when consumption is to succeed. An unknown order id erases nothing, so
  // the list is not written again and the answer is "failed".
  const bool consumed = consumption == Behaviour::SUCCEED && std::erase_if(purchases, isThatOrder) > 0;
  if (consumed) keep(std::move(purchases));
  answer(consumption, json::at(arguments, 1), {{"result", consumed ? "succed" : "failed"}, {"orderId", orderId}});
}

void LocalBilling::answer(Behaviour behaviour, const Json& callbackName, const Json& data) {
  if (behaviour != Behaviour::STALL) report(json::toText(callbackName), data.is_null() ? "" : json::dump(data));
}

}  // namespace velmora
