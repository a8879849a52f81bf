// Every type of message on the game's bus, with the class of its payload. The composition root maps them to commands.
#pragma once

#include <string>

#include "base/message/MessageType.h"

namespace velmora {

// Declares the messages as compile-time constants, grouped in structs that hold nothing else. The
// template argument of each is its payload class, and `MessageType<>` names none. The payload
// classes are only declared here, so that including this header does not bring in their
// definitions; code that reads a payload has to include the header of its class.
class AccountEvent;
class CheckPlaceAreaEvent;
class Event;
class FBFriendEvent;
class FriendBuyEvent;
class FriendEvent;
class GiftEvent;
class InfoPartEvent;
class InviteCodeEvent;
class InviteCodePrizeEvent;
class ItemCareEvent;
class JobEvent;
class MapItemEvent;
class MissionNoteEvent;
class NewsUnitEvent;
class PaymentEvent;
class PaymentLogEvent;
class PlatformShareEvent;
class ReplaceUserDataEvent;
class RoomEvent;
class StuffPanelEvent;
class VIPEvent;

struct CommonMessage {
  static constexpr MessageType<> MAIL_ROOM_PHOTO_SUCCESSED{};
  // Of the four payment messages here, this one carries a `PaymentEvent` and the log message a
  // `PaymentLogEvent`; the repair and the check carry nothing.
  static constexpr MessageType<PaymentEvent> PAYMENT_MESSAGE{};
  static constexpr MessageType<> REPAIR_PAYMENT_MESSAGE{};
  static constexpr MessageType<> CHECK_IF_CAN_PAY{};
  static constexpr MessageType<PaymentLogEvent> PAYMENT_LOG{};
  // Has the same payload class as `FRIEND_CARE_ITEM`, so the message type, not the payload's
  // class, tells the two apart.
  static constexpr MessageType<ItemCareEvent> CARE_ITEM{};
  static constexpr MessageType<> CHECK_WALL{};
  static constexpr MessageType<> RESET_GAME{};
  static constexpr MessageType<> USER_REVIEW{};
  static constexpr MessageType<> OPEN_MAILS{};
  // Opening needs a `StuffPanelEvent`, while the closing message after it has no payload and so
  // cannot name a panel.
  static constexpr MessageType<StuffPanelEvent> OPEN_STUFF_PANEL{};
  static constexpr MessageType<> CLOSE_STUFF_PANEL{};
  static constexpr MessageType<MissionNoteEvent> SKIP_MISSION{};
  static constexpr MessageType<> LOGIN_MESSAGE{};
  static constexpr MessageType<FriendEvent> REMOVE_FRIEND{};
  static constexpr MessageType<FriendEvent> ADD_FRIEND{};
  static constexpr MessageType<> GET_SUGGEST_FRIENDS{};
  static constexpr MessageType<FriendEvent> VISIT_FRIEND{};
  /// Carries the friend's uid.
  static constexpr MessageType<std::string> VISIT_FRIEND_SUCCESSED{};
  // Unlike `VISIT_FRIEND`, it names no friend, so its handler has to find out by itself whom to
  // visit.
  static constexpr MessageType<> VISIT_DEFAULT_FRIEND{};
  static constexpr MessageType<> GO_HOME{};
  static constexpr MessageType<> CONNECT_PLATFORM{};
  static constexpr MessageType<> OPEN_NEWS_POPUP{};
  // This message, `ANSWER_GIFT` and `RECIEVE_GIFT` share `NewsUnitEvent`; a command mapped to more
  // than one of them cannot tell them apart by the payload's class.
  static constexpr MessageType<NewsUnitEvent> ACCEPT_FRIEND_REQUEST{};
  static constexpr MessageType<NewsUnitEvent> ANSWER_GIFT{};
  static constexpr MessageType<ItemCareEvent> FRIEND_CARE_ITEM{};
  static constexpr MessageType<NewsUnitEvent> RECIEVE_GIFT{};
  static constexpr MessageType<AccountEvent> SELECT_ACCOUNT{};
  static constexpr MessageType<ReplaceUserDataEvent> REPLACE_USERDATA{};
  static constexpr MessageType<GiftEvent> SEND_GIFT{};
  static constexpr MessageType<> CANCEL_CONNECT{};
  static constexpr MessageType<> ITEM_NEED_CLEAN_HELP{};
  static constexpr MessageType<PlatformShareEvent> PLATFORM_SHARE{};
  // Takes an `InviteCodeEvent`, and the next message an `InviteCodePrizeEvent`: two separate
  // classes with similar names.
  static constexpr MessageType<InviteCodeEvent> GET_INVITE_CODE_REWARD{};
  static constexpr MessageType<InviteCodePrizeEvent> INVITE_PRIZES{};
  static constexpr MessageType<FBFriendEvent> ADD_FB_FRIEND{};
  static constexpr MessageType<> GET_FB_FRIENDS{};
  static constexpr MessageType<JobEvent> HANDLE_JOB_MESSAGE{};
  static constexpr MessageType<VIPEvent> PAY_VIP_MESSAGE{};
  static constexpr MessageType<FriendBuyEvent> FRIEND_BUY{};
  static constexpr MessageType<> FRIEND_BUY_COMPLETE{};
};

// All three carry the general `Event`, not a class of their own.
struct AppStatusMessage {
  static constexpr MessageType<Event> APP_STATUS_CHANGED{};
  static constexpr MessageType<Event> APP_ACTIVE{};
  static constexpr MessageType<Event> APP_DEACTIVE{};
};

// Handling, selling and clicking share `MapItemEvent`; only the question about an area has its own
// payload class.
struct MapItemMessage {
  static constexpr MessageType<MapItemEvent> HANDLE_ITEM{};
  static constexpr MessageType<CheckPlaceAreaEvent> CHECK_CAN_PLACE_AREA{};
  static constexpr MessageType<MapItemEvent> SELL_ITEM{};
  static constexpr MessageType<MapItemEvent> CLICK_BUILD_ITEM{};
};

// Both carry a `RoomEvent`, so the type of the message is what separates building a room from
// opening one.
struct BuildRoomMessage {
  static constexpr MessageType<RoomEvent> BUILD_ROOM{};
  static constexpr MessageType<RoomEvent> OPEN_ROOM{};
};

// The coin and cash buttons share `InfoPartEvent`, and the design button sends no payload.
struct MoneyAreaMessage {
  static constexpr MessageType<InfoPartEvent> COIN_BUTTON_CLICK{};
  /// May come without its payload.
  static constexpr MessageType<InfoPartEvent> CASH_BUTTON_CLICK{};
  static constexpr MessageType<> DESIGN_BUTTON_CLICK{};
};

}  // namespace velmora
