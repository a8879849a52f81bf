/*
 * Turns store requests into native calls and routes the answers back to their callbacks. A request
 * stores its callbacks in waiting under fresh names and passes those names along as arguments.
 * When a status event arrives, translate takes its code as the name, removes the entry and runs
 * the callback with the parsed level text.
 */
#include "economy/payment/IABExtension.h"

#include <fmt/format.h>

#include "base/tracer/Tracer.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace velmora {
namespace {

struct BridgeGuard {
  static constexpr bool MADE_ON_FIRST_USE = true;
  bool isTaken = false;
};

}  // namespace

IABExtension& IABExtension::getInstance() { return service<IABExtension>(); }

IABExtension::IABExtension() : ExtensionWrapper("com.quorvane.mobile.iabextension", "IABExtension") {
  // The exchange marks the slot as taken and yields the old value, so the first construction
  // passes and a second one throws.
  if (std::exchange(service<BridgeGuard>().isTaken, true)) throw SingletonError();
}

void IABExtension::startSetup(const std::string& base64PublicKey, const Answer& onResult) {
  call("startSetup", {base64PublicKey, await(onResult)});
}

void IABExtension::queryInventory(const std::vector<std::string>& productIds, const Answer& onProducts,
                                  const Answer& onRestore) {
  call("queryInventory", {Json(productIds), await(onProducts), await(onRestore)});
}

void IABExtension::launchPurchaseFlow(const std::string& productId, const Answer& onSuccess, const Answer& onFailure) {
  call("launchPurchaseFlow", {productId, await(onSuccess), await(onFailure)});
}

void IABExtension::consumePurchase(const std::string& orderId, const Answer& onResult) {
  call("consumePurchase", {orderId, await(onResult)});
}

std::string IABExtension::await(const Answer& answer) {
  std::string name;
  do {
    // Wall time in milliseconds followed by a number from 1000 to 9999. Two names made in the same
    // millisecond can still collide, hence the loop; emplace would otherwise keep the old callback
    // and drop the new one.
    name = fmt::format("{}{}", wallMilliseconds(service<Clock>().wall()), 1000 + service<Random>().below(9000));
  } while (waiting.contains(name));
  waiting.emplace(name, answer.retained());
  return name;
}

bool IABExtension::translate(const StatusEvent& status) {
  // The entry leaves the map before its callback runs, so a repeated answer finds nothing, and the
  // callback is free to start a request that adds to the map.
  const auto entry = waiting.extract(status.code);
  if (!entry) return true;
  entry.mapped()(readAnswer(status.level));
  return true;
}

Json IABExtension::readAnswer(const std::string& level) {
  if (level.empty()) return {};
  try {
    return Json::parse(level);
  } catch (const Json::parse_error& error) {
    Tracer::add(std::string("ERROR: ") + error.what());
    return {};
  }
}

}  // namespace velmora
