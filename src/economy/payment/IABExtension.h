// The bridge to the store's billing. Each request names its callbacks, and the native side answers under those names:
// each at most once, in any order, and possibly never.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/native/ExtensionWrapper.h"

namespace velmora {

class IABExtension final : public ExtensionWrapper {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  /// The data is untrusted, and null when the answer has none that can be read.
  using Answer = Callback<const Json&>;

  struct SingletonError : std::logic_error {
    static constexpr int ERROR_ID = 1000;

    SingletonError() : logic_error("This is a singleton. Use instance property instead.") {}
  };

  static IABExtension& getInstance();
  /// Throws when the application has one already.
  IABExtension();

  void startSetup(const std::string& base64PublicKey, const Answer& onResult);
  /// `onRestore` hears of one purchase that is still to be consumed, if there is any.
  void queryInventory(const std::vector<std::string>& productIds, const Answer& onProducts, const Answer& onRestore);
  void launchPurchaseFlow(const std::string& productId, const Answer& onSuccess, const Answer& onFailure);
  void consumePurchase(const std::string& orderId, const Answer& onResult);

 private:
  /// Answers the new name under which the callback waits.
  std::string await(const Answer& answer);
  bool translate(const StatusEvent& status) override;
  /// Null when there is no answer, or it is not JSON; the console is told why.
  static Json readAnswer(const std::string& level);

  std::map<std::string, Answer> waiting;
};

}  // namespace velmora
