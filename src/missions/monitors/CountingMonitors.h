// The monitors that count one kind of message, or follow one figure.
#pragma once

#include "missions/monitors/MissionMonitorBase.h"
#include "shell/messages/Messages.h"
#include "shell/player/PlayerModel.h"

namespace velmora {

template <const MessageType<>& MESSAGE>
class MessageCountMonitor final : public SingleMissionMonitor {
  void watch() override { subscriptions.on(messageBus, MESSAGE, {this, &MessageCountMonitor::countOne}); }
};

using TakePhotoMonitor = MessageCountMonitor<CommonMessage::MAIL_ROOM_PHOTO_SUCCESSED>;
using UserReviewMonitor = MessageCountMonitor<CommonMessage::USER_REVIEW>;
using FriendBuyMonitor = MessageCountMonitor<CommonMessage::FRIEND_BUY_COMPLETE>;

/// Its progress is the home value, which can fall as well as rise.
class DecorationMonitor final : public SingleMissionMonitor {
  void watch() override {
    condition().value = player->homeValue();
    subscriptions.on(player->homeValueChanged, {this, [this] { setProgress(player->homeValue()); }});
  }

  Inject<PlayerModel> player{this};
};

}  // namespace velmora
