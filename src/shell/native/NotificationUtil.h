// Tells the player what finished while the game is in the background, if the setting for that kind is on. In the
// foreground, and without native extensions, nothing is posted.
#pragma once

#include <string>

namespace velmora::NotificationUtil {

void notifyCollection(const std::string& text);
void notifyBuildRoom(const std::string& roomId, const std::string& text);
void notifyDeliveryItem(int itemId, const std::string& text);
void cancelAll();

}  // namespace velmora::NotificationUtil
