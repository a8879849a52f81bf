// The native side of the store's billing. No money moves: every purchase is free, and is kept in the profile until it
// is consumed.
#pragma once

#include <string>

#include "platform/extensions/ExtensionContext.h"

namespace velmora {

class LocalBilling final : public ExtensionContext {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  /// A stalled request does its work but is never answered, as when the game is killed in the store's dialog. Only a
  /// stalled consumption leaves the purchase as it was.
  enum class Behaviour { SUCCEED, FAIL, CANCEL, STALL };

  LocalBilling();

  Behaviour setup = Behaviour::SUCCEED;
  Behaviour inventory = Behaviour::SUCCEED;
  Behaviour purchase = Behaviour::SUCCEED;
  Behaviour consumption = Behaviour::SUCCEED;

  /// The purchases that have not been consumed, the oldest first.
  const Json::array_t& unconsumed() const;
  /// What the game set the store up with. A real store checks its signatures with that key; this one needs none.
  const std::string& publicKey() const { return _publicKey; }

 private:
  void startSetup(const Json& arguments);
  void queryInventory(const Json& arguments);
  void launchPurchaseFlow(const Json& arguments);
  void consumePurchase(const Json& arguments);
  void answer(Behaviour behaviour, const Json& callbackName, const Json& data);

  std::string _publicKey;
};

}  // namespace velmora
