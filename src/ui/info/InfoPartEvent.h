// The presses that the areas of the head-up display report. They bubble up to InfoPart, whose mediator routes them.
#pragma once

#include "platform/core/Event.h"

namespace velmora {

// Carries no data: the type alone tells which control was pressed. The constructor fixes the
// bubbling, so an area can emit an event without knowing who listens, and one listener on InfoPart
// is enough for all areas.
class InfoPartEvent final : public Event {
 public:
  static constexpr EventType<InfoPartEvent> CLICK_COIN_BUTTON{"clickCoinButton"};
  static constexpr EventType<InfoPartEvent> CLICK_CASH_BUTTON{"clickCashButton"};
  static constexpr EventType<InfoPartEvent> CLICK_DESIGN_BUTTON{"clickDesignButton"};
  static constexpr EventType<InfoPartEvent> CLICK_MISSION_AREA{"clickMissionArea"};
  static constexpr EventType<InfoPartEvent> CLICK_FRIENDS_BUTTON{"clickFriendsButton"};
  static constexpr EventType<InfoPartEvent> CLICK_HOME_BUTTON{"clickHomeButton"};

  explicit InfoPartEvent(EventType<InfoPartEvent> type) : Event(type, Bubbles::YES) {}
};

// The two wall types name the wanted state and are no toggle: HIDE_WALL ends in
// setWallsHidden(true) and SHOW_WALL in setWallsHidden(false).
class OptionAreaEvent final : public Event {
 public:
  static constexpr EventType<OptionAreaEvent> HIDE_WALL{"hideWall"};
  static constexpr EventType<OptionAreaEvent> SHOW_WALL{"showWall"};
  static constexpr EventType<OptionAreaEvent> TAKE_PHOTO{"takePhoto"};
  static constexpr EventType<OptionAreaEvent> SETTING{"setting"};

  explicit OptionAreaEvent(EventType<OptionAreaEvent> type) : Event(type, Bubbles::YES) {}
};

}  // namespace velmora
