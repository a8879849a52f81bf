/*
 * Buys packs through the payment popup from a local store whose setup, inventory, purchase and
 * consumption can be told how to behave. A test opens the packs, taps one and compares the
 * player's balance with the calls sent to the server and with what the store still holds
 * unconsumed. Opening the packs is also when purchases left over from an earlier run are settled,
 * which is why some tests kill or restart the game and then open them again.
 */
#include <cstdlib>
#include <ctime>

#include "economy/EconomyTest.h"
#include "economy/payment/IABExtension.h"
#include "economy/payment/PaymentBar.h"
#include "economy/payment/PaymentPopup.h"
#include "platform/core/Clock.h"
#include "platform/extensions/LocalBilling.h"
#include "platform/extensions/LocalNetwork.h"
#include "ui/popup/CostErrorPopup.h"

namespace velmora {
namespace {

using enum LocalBilling::Behaviour;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// 60 gems with a bonus of 6, and 5,000 coins without one.
const std::string GEMS = "velmora.cash.2";
const std::string COINS = "velmora.coin.1";

/// The process lives in that time zone for as long as this does.
class TimeZone {
 public:
  explicit TimeZone(const char* rule) {
    // The old value is copied into a string, because the pointer from getenv need not survive the
    // setenv below.
    if (const char* present = std::getenv("TZ")) previous = present;
    setenv("TZ", rule, 1);
    tzset();
  }
  ~TimeZone() {
    // A variable that was absent is removed again, since an empty TZ is not the same setting as
    // none.
    previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> previous;
};

struct PaymentTest : EconomyTest {
  static LocalBilling& store() { return service<LocalBilling>(); }

  void openPacks() {
    send(MoneyAreaMessage::COIN_BUTTON_CLICK);
    settle();
  }

  PaymentBar* pack(const std::string& id) const {
    for (PaymentBar* bar : findAll<PaymentBar>()) {
      if (bar->unit.id == id) return bar;
    }
    return nullptr;
  }

  void pick(const std::string& id) {
    tap(pack(id));
    settle();
  }

  void buyPack(const std::string& id) {
    openPacks();
    pick(id);
  }

  // Counts from the starting cash, so gains add up over purchases and restarts: 66 after one pack,
  // 132 after two.
  int gemsGained() const { return player().cash() - START_CASH; }
};

TEST_F(PaymentTest, APackIsCreditedReportedAndConsumed) {
  editConfig([](Json& data) { data["payment"]["base64PublicKey"] = "MIIBIjANBgkq"; });
  begin(1);
  tapText("3,000");
  settle();
  EXPECT_EQ(store().publicKey(), "MIIBIjANBgkq");
  EXPECT_THAT(texts(pack(GEMS)), testing::IsSupersetOf({"60", "6", "Free"}));
  std::vector<Ref<StatusEvent>> answers;
  // The events are kept so that the first answer can be sent again with the same code and level.
  store().addEventListener(StatusEvent::STATUS,
                           {UNOWNED, [&](StatusEvent& answer) { answers.emplace_back(share(&answer)); }});
  pick(GEMS);
  // A store that repeats itself is not heard twice.
  ASSERT_EQ(answers.size(), 2U);
  act([&] { store().emit(StatusEvent::STATUS, answers.front()->code, answers.front()->level); });
  // 60 gems and the bonus of 6, and not 132, although the first answer came twice.
  EXPECT_EQ(gemsGained(), 66);
  EXPECT_TRUE(shows("66 gems"));
  EXPECT_THAT(store().unconsumed(), IsEmpty());

  const Json order = savedFlag("PayedOrderd").at(0);
  Json report = calls(CallName::GOOGLE_PAY).at(0);
  EXPECT_THAT(report["memo"].get<std::string>(), testing::StartsWith("local|"));
  // The memo is checked by its beginning alone and then removed, so that the rest of the report
  // can be compared whole.
  report.erase("memo");
  EXPECT_EQ(report, Json({{"serial", order}, {"type", "cash"}, {"productId", GEMS}, {"status", 1}}));
  EXPECT_THAT(calls(CallName::PAY_CONSUME), ElementsAre(Json{{"serial", order}, {"orderId", GEMS}}));
}

TEST_F(PaymentTest, AnInterruptedPurchaseIsCreditedExactlyOnce) {
  begin(1);
  // The game dies right after crediting, before the store has consumed the purchase.
  store().consumption = STALL;
  openPacks();
  tap(pack(GEMS));
  kill();
  play();
  EXPECT_EQ(gemsGained(), 66);
  openPacks();
  EXPECT_EQ(gemsGained(), 66);
  EXPECT_THAT(store().unconsumed(), IsEmpty());
  // A purchase that was credited before the game died is consumed on the next opening without a
  // call to the server.
  EXPECT_THAT(calls(CallName::PAY_CONSUME), IsEmpty());

  // It dies without ever hearing of the purchase, and the first attempt to restore that fails.
  store().purchase = STALL;
  pick(GEMS);
  kill();
  play();
  // While consumption fails, the restored purchase is not credited, and the balance stays at 66.
  store().consumption = FAIL;
  openPacks();
  EXPECT_EQ(gemsGained(), 66);
  // The first round credits the lost purchase, 66 + 66 = 132, and the second shows that it is not
  // credited again.
  for (int run = 0; run < 2; ++run) {
    restart();
    openPacks();
    EXPECT_EQ(gemsGained(), 132);
  }
  EXPECT_EQ(calls(CallName::PAY_CONSUME).size(), 1U);
}

TEST_F(PaymentTest, TheFirstPurchaseIsDoubledForTwoCalendarDays) {
  // The clocks go forward on the 8th of March 2026, and back on the 1st of November.
  const TimeZone zone("EST5EDT,M3.2.0,M11.1.0");
  // The offer counts calendar days, not hours. An account made at 23:58 on the 31st has its last
  // day on the 1st, and at 0:01 on the 2nd it gets the plain 60 + 6. In the last row 36.5 hours
  // pass, one of them from the clock change, and it is still the second day. Doubling gives 2 x 60
  // = 120 and leaves out the bonus.
  const struct {
    LocalTime created, bought;
    std::string header;
    int gems;
  } rows[] = {
      {{2026, 1, 31, 23, 58}, {2026, 1, 31, 23, 59}, "Welcome offer from 2026.1.31 to 2026.2.1", 120},
      {{2026, 1, 31, 23, 58}, {2026, 2, 1, 0, 1}, "Last day of your welcome offer from 2026.1.31 to 2026.2.1", 120},
      {{2026, 1, 31, 23, 58}, {2026, 2, 2, 0, 1}, "Top up", 66},
      {{2026, 3, 7, 23, 30}, {2026, 3, 7, 23, 40}, "Welcome offer from 2026.3.7 to 2026.3.8", 120},
      {{2026, 3, 8, 12}, {2026, 3, 9, 12}, "Last day", 120},
      {{2026, 11, 1, 0, 30}, {2026, 11, 2, 12}, "Last day of your welcome offer from 2026.11.1 to 2026.11.2", 120},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.header);
    givenSave([&](Json& save) {
      // A firstPay of 1 leaves the offer open, and a purchase turns it to 0. Cash is reset so that
      // each row counts its gain from nought.
      save["user"].update({{"createTime", row.created.toSeconds()}, {"firstPay", 1}, {"cash", START_CASH}});
    });
    setWallSeconds(row.bought.toSeconds());
    play();
    openPacks();
    EXPECT_TRUE(shows(row.header));
    pick(GEMS);
    EXPECT_EQ(gemsGained(), row.gems);
  }
  // The last row has used up the offer, so this pack adds the plain 66.
  buyPack(GEMS);
  EXPECT_EQ(gemsGained(), 120 + 66);
}

TEST_F(PaymentTest, APackWithoutABonusIsNotDoubled) {
  begin(1, [](Json& save) { save["user"]["createTime"] = START_TIME; });
  EXPECT_NE(findNamed("double"), nullptr) << "The offer shows under the gems";
  buyPack(COINS);
  EXPECT_EQ(player().coin(), START_COIN + 5000);
  EXPECT_EQ(saved()["user"]["firstPay"], 0);
  EXPECT_EQ(findNamed("double"), nullptr) << "Any first pack ends the offer at once";
}

// The popup's message carries no payload, and the packs open all the same.
TEST_F(PaymentTest, TheShortOfMoneyPopupLeadsToThePacks) {
  begin(1);
  act([] { Game::popupManager().popup(make<CostErrorPopup>().get()); });
  settle();
  tapText("Get more");
  settle();
  EXPECT_EQ(find<CostErrorPopup>(), nullptr);
  EXPECT_THAT(texts(pack(GEMS)), Contains("60"));
}

TEST_F(PaymentTest, AStoreThatFailsCostsNothingAndCanBeTriedAgain) {
  begin(1);
  service<LocalNetwork>().setConnections({false, false});
  openPacks();
  EXPECT_TRUE(shows("offline"));
  confirm();
  service<LocalNetwork>().setConnections({});

  store().setup = FAIL;
  openPacks();
  EXPECT_EQ(topPopup(), nullptr);
  store().setup = SUCCEED;
  store().inventory = FAIL;
  openPacks();
  EXPECT_THAT(texts(pack(GEMS)), Contains("Buy"));

  // The opening angle bracket has to reach the label as text and not be taken for markup.
  Config::PAYMENT().getPaymentUnitById(GEMS)->priceContent = "<1€";
  // The packs still open below, because the store was already set up by the opening before.
  store().setup = FAIL;
  for (const auto outcome : {FAIL, CANCEL}) {
    store().purchase = outcome;
    openPacks();
    EXPECT_THAT(texts(pack(GEMS)), Contains("<1€"));
    pick(GEMS);
    EXPECT_TRUE(shows("did not go through"));
  }
  EXPECT_EQ(gemsGained(), 0);
  EXPECT_THAT(calls(CallName::GOOGLE_PAY), IsEmpty());
  EXPECT_THROW(make<IABExtension>(), IABExtension::SingletonError);

  options.extensions = false;
  restart();
  openPacks();
  EXPECT_TRUE(shows("not available"));
}

}  // namespace
}  // namespace velmora
