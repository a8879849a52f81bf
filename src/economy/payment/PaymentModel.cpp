/*
 * Works out the first-purchase offer and remembers credited orders. The order ids live in a flag
 * of GameDataManager, not in the model, and are read afresh for each check.
 */
#include "economy/payment/PaymentModel.h"

#include "base/utils/TimeUtil.h"
#include "config/PaymentConfig.h"
#include "shell/Game.h"
#include "shell/manager/GameDataManager.h"

namespace velmora {
namespace {

std::vector<std::string> payedOrders() {
  return json::read<std::vector<std::string>>(GameDataManager::getInstance().getFlag(PaymentModel::PAYED_ORDERS));
}

}  // namespace

int bonusOf(const PaymentUnit& pack, PaymentStatus status) {
  // For count 100 and add 10 this gives 10 under NORMAL and 100 under either double status; with
  // add 0 it gives 0.
  return pack.add == 0 || status == PaymentStatus::NORMAL ? pack.add : pack.count;
}

// Calendar days, since a day on which the clocks change does not have 24 hours.
PaymentStatus PaymentModel::checkPaymentStatus(bool firstPay, std::int64_t createTime) {
  const int days = TimeUtil::getElapseDay(createTime, Game::now());
  // While firstPay holds, day 0 gives DOUBLE, day 1 DOUBLE_LAST_DAY and day 2 NORMAL.
  if (!firstPay || days > 1) return _status = PaymentStatus::NORMAL;
  return _status = days == 1 ? PaymentStatus::DOUBLE_LAST_DAY : PaymentStatus::DOUBLE;
}

void PaymentModel::addOrder(const std::string& orderId) {
  auto orders = payedOrders();
  if (std::ranges::count(orders, orderId) == 0) orders.push_back(orderId);
  GameDataManager::getInstance().setFlag(PAYED_ORDERS, orders);
}

bool PaymentModel::hasOrderApply(const std::string& orderId) const {
  return std::ranges::count(payedOrders(), orderId) > 0;
}

}  // namespace velmora
