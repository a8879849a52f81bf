/*
 * Gathers the store's packs from the payment section into one list and finds a pack in it by
 * product id.
 */
#include "config/PaymentConfig.h"

#include <algorithm>

#include "config/ConfigNode.h"

namespace velmora {

void PaymentConfig::merge(const ConfigNode& payment) {
  _base64PublicKey = payment.optional("base64PublicKey").text();
  // The order here puts coin packs before cash packs in the list, as paymentUnitList promises.
  for (const auto type : {PaymentType::COIN, PaymentType::CASH}) {
    const auto packs = payment.optional(nameOf(type));
    if (!packs.exists()) continue;
    for (const auto& pack : packs.elements()) {
      units.push_back({.id = pack["id"].text(),
                       .count = pack["count"].integer(),
                       .add = pack.optional("add").integer(),
                       .coinOrCash = type});
    }
  }
}

PaymentUnit* PaymentConfig::getPaymentUnitById(std::string_view id) {
  const auto found = std::ranges::find(units, id, &PaymentUnit::id);
  // Points into the vector, so a later merge, which appends to it, may leave the pointer dangling.
  return found == units.end() ? nullptr : &*found;
}

}  // namespace velmora
