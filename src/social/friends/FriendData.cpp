/*
 * Keeps the data of other players and of the help at their houses, and merges records into it key
 * by key. Fields that a record lacks keep their values, and unknown keys are reported instead of
 * stopping the merge. Names pass through one cleaning function before they are stored.
 */
#include "social/friends/FriendData.h"

#include "base/lang/Lang.h"
#include "base/tracer/Tracer.h"
#include "base/utils/TimeUtil.h"
#include "platform/core/Text.h"
#include "shell/Game.h"
#include "shell/native/GAUtil.h"
#include "shell/player/PlayerRecord.h"

namespace velmora {

std::string readPlayerName(const Json& value) {
  constexpr std::size_t MAX_CHARACTERS = 60;
  std::string name(firstCharacters(json::toText(value), MAX_CHARACTERS));
  // The byte is taken as unsigned because the bytes of non-ASCII letters in UTF-8 are 0x80 and
  // above. As signed values they would be negative, count as less than a space and be blanked.
  std::ranges::replace_if(
      name, [](unsigned char byte) { return byte < ' '; }, ' ');
  // These line breaks take several bytes in UTF-8, none of them below a space, so the replacement
  // above does not catch them.
  for (const char* lineBreak : {"\u0085", "\u2028", "\u2029"}) name = replaceAll(name, lineBreak, " ");
  return name;
}

void FriendData::merge(const Json& source) {
  json::readInto(source, record);
  // Written back from the record, this holds every key that Record::fields names, and so serves as
  // the list of known keys without a second one to maintain.
  const Json known = json::write(record);
  for (const auto& [key, value] : json::members(source)) {
    if (key == "connectData") {
      const auto connected = json::read<ConnectData>(value);
      _headURL = connected.avatar;
      _name = readPlayerName(connected.name);
    } else if (!known.contains(key)) {
      Tracer::add("[FriendData/merge]", escapeMarkup(key) + " merge error");
      GAUtil::logError("Merge Error", key + " merge error");
    }
  }
}

std::string FriendData::name() const { return isDefault() ? Lang::getWord("common", "dfname") : _name; }

bool FriendData::isVisited() const { return TimeUtil::getElapseDay(record.lastVisit, Game::now()) == 0; }

void FriendNativeData::addCare(ItemCareType type, std::int64_t time) {
  lastCareType = type;
  lastTriggerTime = time;
  careItemArray.push_back(type);
}

void FriendNativeData::care(ItemCareType type) {
  lastTriggerTime = Game::now();
  ++careTimes;
  // Removes only the oldest mark of this type: of two CLEAN marks, one stays. Help without a
  // matching mark still counts in careTimes.
  if (const auto mark = std::ranges::find(careItemArray, type); mark != careItemArray.end()) careItemArray.erase(mark);
}

Json FriendNativeData::encode() const {
  // The waiting marks are not part of this, so merge() does not bring them back.
  return {{"lastTriggerTime", lastTriggerTime}, {"careTimes", careTimes}, {"lastCareType", nameOf(lastCareType)}};
}

void FriendNativeData::merge(const Json& source) {
  for (const auto& [key, value] : json::members(source)) {
    if (key == "lastTriggerTime") {
      lastTriggerTime = json::toInt64(value);
    } else if (key == "careTimes") {
      careTimes = json::toInt(value);
    } else if (key == "lastCareType") {
      // A name that stands for no care type leaves the current one in place.
      lastCareType = itemCareTypeNamed(json::toText(value)).value_or(lastCareType);
    } else {
      Tracer::add("[FriendCareData/fill]", "merge " + escapeMarkup(key) + " failed");
    }
  }
}

}  // namespace velmora
