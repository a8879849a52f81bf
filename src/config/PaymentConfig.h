// The coin and cash packs sold through the store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class ConfigNode;

enum class PaymentType { COIN, CASH };

constexpr std::string_view nameOf(PaymentType type) { return type == PaymentType::COIN ? "coin" : "cash"; }

struct PaymentUnit {
  /// The store's product id.
  std::string id;
  int count = 0;
  /// The bonus on top of `count`.
  int add = 0;
  PaymentType coinOrCash = PaymentType::COIN;
  /// Filled from the store's product list.
  std::string priceContent{};
  std::string title{};
  std::string description{};
};

class PaymentConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  void merge(const ConfigNode& payment);

  /// Coin packs first, then cash packs.
  const std::vector<PaymentUnit>& paymentUnitList() const { return units; }
  /// Null for an unknown product.
  PaymentUnit* getPaymentUnitById(std::string_view id);
  /// The application's public key at the store.
  const std::string& base64PublicKey() const { return _base64PublicKey; }

 private:
  std::vector<PaymentUnit> units;
  std::string _base64PublicKey;
};

}  // namespace velmora
