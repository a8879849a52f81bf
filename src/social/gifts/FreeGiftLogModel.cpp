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
  const Json kept = log.contains(key) ? Json{{key, log[key]}} : Json::object();
  if (std::exchange(log, kept) != kept) save();
}

void FreeGiftLogModel::reset() {
  GameDataManager::getInstance().setFlag(FlagDataName::FREE_GIFT_LOG, nullptr);
  load();
}

void FreeGiftLogModel::load() {
  log = GameDataManager::getInstance().getFlag(FlagDataName::FREE_GIFT_LOG);
  if (log.is_object()) return cleanElapsedData();
  log = Json::object();
  save();
}

void FreeGiftLogModel::save() const { GameDataManager::getInstance().setFlag(FlagDataName::FREE_GIFT_LOG, log); }

Json& FreeGiftLogModel::today() {
  Json& day = log[dayKey()];
  if (json::at(day, SENDED.byFriend).is_object() && json::at(day, REQUESTED.byFriend).is_object()) return day;
  day = {
      {SENDED.byFriend, Json::object()}, {SENDED.total, 0}, {REQUESTED.byFriend, Json::object()}, {REQUESTED.total, 0}};
  save();
  return day;
}

int FreeGiftLogModel::total(Tally tally) { return std::max(json::toInt(json::at(today(), tally.total)), 0); }

// Older logs hold truth values, which count as nothing.
int FreeGiftLogModel::count(Tally tally, const std::string& uid) {
  const Json& value = json::at(today()[tally.byFriend], uid);
  return value.is_boolean() ? 0 : json::toInt(value);
}

void FreeGiftLogModel::mark(Tally tally, const std::string& uid) {
  const int forFriend = count(tally, uid);
  if (forFriend >= Config::FREEGIFT().everyoneLimitTimes()) return;
  const int inAll = plusPrize(total(tally), 1);
  today()[tally.byFriend][uid] = forFriend + 1;
  today()[tally.total] = inAll;
  save();
}

}  // namespace velmora
