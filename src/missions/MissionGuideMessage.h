// The moments that tutorial guides and activation rules wait for. No command is mapped to them, so one that is sent
// while nobody listens is lost.
#pragma once

#include "base/message/MessageType.h"

namespace velmora {

struct MissionGuideMessage {
  static constexpr MessageType<> WELCOME_COMPLETED{};
  static constexpr MessageType<> ITEM_NEED_CLEAN{};
  static constexpr MessageType<> ITEM_NEED_FIX{};
  static constexpr MessageType<> NPC_SETTING_SHOW{};
  static constexpr MessageType<> OPEN_FRIEND_COMPLETED{};
  static constexpr MessageType<> DEFAULT_FRIEND_COMPLETED{};
  static constexpr MessageType<> HELP_FRIEND_COMPLETED{};
  static constexpr MessageType<> FRIEND_PANEL_COMPLETED{};
  static constexpr MessageType<> JOBS_POPUP_SHOW_COMPLETED{};
};

}  // namespace velmora
