/*
 * Each kind of notice first asks the player's switch for that kind, then goes through `notify`,
 * which tests for the background and the extensions before it posts. What is posted is also logged
 * to analytics and to the tracer.
 */
#include "shell/native/NotificationUtil.h"

#include "base/lang/Lang.h"
#include "base/tracer/Tracer.h"
#include "config/Config.h"
#include "shell/Game.h"
#include "shell/manager/SettingDataManager.h"
#include "shell/native/GAUtil.h"
#include "shell/native/notification/NotificationManager.h"

namespace velmora::NotificationUtil {
namespace {

/// The code begins with the kind of the notification.
void notify(const std::string& code, const std::string& text) {
  if (!Game::inBackground() || !Config::DEVICE().hasNativeExtensions()) return;
  service<NotificationManager>().notify(
      code, {.actionLabel = Lang::getWord("global", "game"), .alertBody = text, .badgeNumber = 1});
  // Cuts the code at the first underscore, so "roombuild_12" is logged as "type:roombuild" and ids
  // stay out of the event. "collection" has no underscore; `find` then gives `npos` and the whole
  // code is taken.
  GAUtil::logEvent("notifyBack", {"type:" + code.substr(0, code.find('_'))});
  Tracer::add("notify", code + "content:" + text);
}

}  // namespace

void notifyCollection(const std::string& text) {
  // This code is the same for every collection, while the other two kinds add the id of the room
  // or item.
  if (SettingDataManager::getInstance().isCollectionNotifyOn()) notify("collection", text);
}

void notifyBuildRoom(const std::string& roomId, const std::string& text) {
  if (SettingDataManager::getInstance().isRoomBuildNotifyOn()) notify("roombuild_" + roomId, text);
}

void notifyDeliveryItem(int itemId, const std::string& text) {
  if (SettingDataManager::getInstance().isDeliverNotifyOn()) notify("goods_" + std::to_string(itemId), text);
}

void cancelAll() {
  // Does not look at the switches, so notices posted before a switch was turned off are cancelled
  // too.
  if (Config::DEVICE().hasNativeExtensions()) service<NotificationManager>().cancelAll();
}

}  // namespace velmora::NotificationUtil
