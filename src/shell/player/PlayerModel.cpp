/*
 * Keeps the player's record, the host configuration and the listeners in step. Loaded data comes
 * in through `fill` or `reset`, which share `read`; `reset` then puts identity and version
 * bookkeeping back and saves. The setters of coins, cash and home value clamp the wanted amount,
 * stop if nothing changes, save and only then signal, so listeners find the new value in place.
 * Experience feeds the levels, and its own signal goes out after those of the levels gained.
 */
#include "shell/player/PlayerModel.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/tracer/Tracer.h"
#include "config/Config.h"
#include "shell/Game.h"
#include "shell/manager/UserDataCheck.h"
#include "shell/native/GAUtil.h"
#include "shell/player/Amounts.h"

namespace velmora {
namespace {

// A default record, written out, supplies the known keys. Unknown ones are only reported, and
// loading goes on.
void reportUnknownKeys(const Json& section) {
  const Json known = json::write(PlayerRecord());
  for (const auto& [key, value] : json::members(section)) {
    if (known.contains(key) || key == "isFirstEnterGame") continue;
    Tracer::add("[PlayerModel/fill]", key + " merge error");
    GAUtil::logError("Unknown key in the player record", key + " merge error");
  }
}

std::string levelEvent(int level) { return fmt::format("level{}", level); }

}  // namespace

void PlayerModel::fill(const Json& section) {
  read(section);
  Config::HOST().setUid(record.uid);
  Config::HOST().setUcode(record.ucode);
}

void PlayerModel::reset(const Json& section) {
  // A copy, because `read` overwrites the record in place.
  const auto before = record.rawdata;
  read(section);
  record.rawdata.version = before.version;
  record.rawdata.updateTime = before.updateTime;
  // `read` has kept the count from before, so a reset adds exactly one whatever the section says.
  ++record.rawdata.resetTimes;
  record.status = 0;
  record.uid = Config::HOST().uid();
  record.ucode = Config::HOST().ucode();
  save();
}

void PlayerModel::read(const Json& section) {
  reportUnknownKeys(section);
  // Replacements are counted within one run, whatever the record says.
  const int resetTimes = record.rawdata.resetTimes;
  // Cleared first, so that a "rawdata" without the flag counts as not redeemed instead of keeping
  // the earlier answer.
  if (json::has(section, "rawdata")) record.rawdata.hasInviteCode = false;
  json::readInto(section, record);
  // Takes the flag out of the record and leaves the field empty there. A section without it keeps
  // the current flag.
  _isFirstEnterGame = std::exchange(record.isFirstEnterGame, std::nullopt).value_or(_isFirstEnterGame);
  record.rawdata.resetTimes = resetTimes;
  // A replacement from the server may carry any number; the player holds what the reading of a save would hold.
  saved::holdInRange(record, savedDataRules());
}

Json PlayerModel::encode() const {
  // Locale and version are set on a copy, so the output names the present device and application
  // while the record stays untouched.
  PlayerRecord written = record;
  written.locale = Config::DEVICE().locale();
  written.version = Config::HOST().appVersion();
  return json::write(written);
}

void PlayerModel::setUcode(const std::string& ucode) {
  Config::HOST().setUcode(ucode);
  record.ucode = ucode;
}

void PlayerModel::setCoin(int coin) { setCurrency(record.coin, coin, "coin", coinChanged); }

void PlayerModel::setCash(int cash) { setCurrency(record.cash, cash, "cash", cashChanged); }

void PlayerModel::setCurrency(int& balance, int wanted, const std::string& name, Signal& changed) {
  const int amount = heldInRange(wanted);
  // Widened before subtracting, so the difference cannot overflow. Going from 100 to 70 coins
  // gives -30, logged as "usecoin" with "coin:30".
  const std::int64_t gain = std::int64_t{amount} - balance;
  if (gain == 0) return;
  GAUtil::logEvent((gain > 0 ? "get" : "use") + name,
                   {"levelSpan:" + GAUtil::getLevelRange(level()), fmt::format("{}:{}", name, std::abs(gain))});
  balance = amount;
  save();
  changed.dispatch();
}

void PlayerModel::setHomeValue(int wanted) {
  const int value = heldInRange(wanted);
  // `exchange` stores the new value and returns the old one, so an unchanged value neither saves
  // nor signals.
  if (std::exchange(record.homeValue, value) == value) return;
  save();
  homeValueChanged.dispatch();
}

void PlayerModel::setFirstPay(bool stillToCome) {
  record.firstPay = stillToCome ? 1 : 0;
  save();
}

void PlayerModel::setLevel(int level) {
  if (level == record.level) return;
  // Must come before the record changes, since the event to end is named after the old level.
  GAUtil::endTimedEvent(levelEvent(record.level));
  record.level = level;
  GAUtil::logEvent(levelEvent(level), {}, true);
  save();
  levelChanged.dispatch();
}

void PlayerModel::setExperience(int wanted) {
  const int experience = heldInRange(wanted);
  if (std::exchange(record.experience, experience) == experience) return;
  save();
  // One gain may cross several levels. If levels 1 and 2 took 100 and 120, then 250 at level 1
  // would leave 150 at level 2 and 30 at level 3.
  while (level() < Config::USER_LEVEL().maxLevel() && record.experience >= maxExperience()) {
    // Subtracted before the level rises, because `maxExperience` depends on the current level.
    // `setLevel` then saves the reduced amount along with the level.
    record.experience -= maxExperience();
    setLevel(level() + 1);
  }
  expChanged.dispatch();
}

int PlayerModel::maxExperience() const { return Config::USER_LEVEL().getEXP(level()); }

void PlayerModel::setSocialExp(int wanted) {
  const int experience = heldInRange(wanted);
  if (std::exchange(record.socialExp, experience) == experience) return;
  save();
  while (record.socialExp >= maxSocialExp()) {
    record.socialExp -= maxSocialExp();
    record.socialLevel = heldInRange(saturatingAdd(record.socialLevel, 1));
    socialLevelChanged.dispatch();
  }
  socialExpChanged.dispatch();
}

int PlayerModel::maxSocialExp() const { return Config::USER_LEVEL().getSocialExp(socialLevel()); }

void PlayerModel::setLastLoginTime(std::int64_t seconds) {
  if (std::exchange(record.lastLoginTime, seconds) != seconds) save();
}

void PlayerModel::setLoginTimes(int count) { record.loginTimes = heldInRange(count); }

void PlayerModel::setLoginDays(int wanted) {
  const int day = heldInRange(wanted);
  if (std::exchange(record.loginDays, day) != day) save();
}

void PlayerModel::setCurrentVersion(const std::string& version, std::int64_t updateTime) {
  record.rawdata.version = version;
  record.rawdata.updateTime = updateTime;
  save();
}

void PlayerModel::setVipStatus(VIPStatus status) {
  _vipStatus = status;
  // OFFLINE is passed on as not VIP.
  Game::setIsVIP(isVIP());
}

void PlayerModel::setConnectData(std::string connectId, ConnectData data) {
  record.connectId = std::move(connectId);
  record.connectData = std::move(data);
  save();
}

void PlayerModel::setHasInviteCode(bool redeemed) {
  record.rawdata.hasInviteCode = redeemed;
  save();
}

}  // namespace velmora
