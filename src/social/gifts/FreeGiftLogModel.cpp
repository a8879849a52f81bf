/*
 * Keeps a log of counts by friend in a saved flag, with one entry per day keyed by that day's
 * midnight. Reads go through today(), which holds the current entry in memory and changes it when
 * the key changes. mark() alters that entry, and store() puts it back into the log and saves the
 * flag. load() clears the held key, so the next read comes from the fresh log.
 */
#include "social/gifts/FreeGiftLogModel.h"

#include "config/Config.h"
#include "platform/core/Clock.h"
#include "shell/Game.h"
#include "shell/manager/GameDataManager.h"
#include "social/Prizes.h"

namespace velmora {
namespace {

/// The last local midnight, in milliseconds.
std::string dayKey() {
  const auto now = LocalTime::fromSeconds(Game::now());
  return std::to_string(
      wallMilliseconds(fromServerSeconds(LocalTime{.year = now.year, .month = now.month, .day = now.day}.toSeconds())));
}

}  // namespace

void FreeGiftLogModel::cleanElapsedData() {
  const auto key = dayKey();
  // At most today's entry survives. The old log is compared with this one, so nothing is saved
  // when there was nothing to drop.
  const Json kept = log.contains(key) ? Json{{key, log[key]}} : Json::object();
  if (std::exchange(log, kept) != kept) save();
}

void FreeGiftLogModel::reset() {
  GameDataManager::getInstance().setFlag(FlagDataName::FREE_GIFT_LOG, nullptr);
  load();
}

void FreeGiftLogModel::load() {
  dayRead.clear();
  log = GameDataManager::getInstance().getFlag(FlagDataName::FREE_GIFT_LOG);
  if (log.is_object()) return cleanElapsedData();
  log = Json::object();
  save();
}

void FreeGiftLogModel::save() const { GameDataManager::getInstance().setFlag(FlagDataName::FREE_GIFT_LOG, log); }

FreeGiftLogModel::Day& FreeGiftLogModel::today() {
  auto key = dayKey();
  // The key is worked out at each access, so a session that runs past midnight moves on to a new
  // entry.
  if (key == dayRead) return day;
  dayRead = std::move(key);
  day = json::read<Day>(log[dayRead]);
  if (!day.sended || !day.requested) {
    day = {.sended = Counts(), .requested = Counts()};
    store();
  }
  return day;
}

void FreeGiftLogModel::store() {
  log[dayRead] = json::write(day);
  save();
}

int FreeGiftLogModel::total(Tally tally) { return std::max(today().*tally.total, 0); }

// Older logs hold truth values, which count as nothing.
int FreeGiftLogModel::count(Tally tally, const std::string& uid) {
  const Counts& counts = *(today().*tally.byFriend);
  const auto found = counts.find(uid);
  return found == counts.end() || found->second.is_boolean() ? 0 : json::toInt(found->second);
}

void FreeGiftLogModel::mark(Tally tally, const std::string& uid) {
  const int forFriend = count(tally, uid);
  // With a limit of 3 and a count of 3, neither the friend's count nor the sum changes.
  if (forFriend >= Config::FREEGIFT().everyoneLimitTimes()) return;
  const int inAll = plusPrize(total(tally), 1);
  Day& counts = today();
  (*(counts.*tally.byFriend))[uid] = forFriend + 1;
  counts.*tally.total = inAll;
  store();
}

}  // namespace velmora
