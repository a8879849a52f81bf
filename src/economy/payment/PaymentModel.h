// The first-purchase offer, and the record of the store's orders that this device has credited.
#pragma once

#include <cstdint>
#include <string>

#include "shell/manager/BaseMonitorModel.h"

namespace velmora {

/// Until the first purchase, packs are doubled on the day of the account's creation and on the next, the last day.
enum class PaymentStatus { DOUBLE_LAST_DAY = 0, DOUBLE = 1, NORMAL = 2 };

struct PaymentUnit;

/// What a pack gives on top of its count. One without a bonus is never doubled.
int bonusOf(const PaymentUnit& pack, PaymentStatus status);

class PaymentModel final : public BaseMonitorModel {
 public:
  static constexpr std::string_view PAYED_ORDERS = "PayedOrderd";

  /// Whether the store's prices have arrived in this run.
  bool hasGetProducts = false;

  // The section carries nothing.
  std::string_view key() const override { return "GooglePay"; }
  void fill(const Json&) override {}
  Json encode() const override { return Json::object(); }

  PaymentStatus checkPaymentStatus(bool firstPay, std::int64_t createTime);
  /// The last result of that check.
  PaymentStatus status() const { return _status; }

  void addOrder(const std::string& orderId);
  bool hasOrderApply(const std::string& orderId) const;

 private:
  PaymentStatus _status = PaymentStatus::NORMAL;
};

}  // namespace velmora
