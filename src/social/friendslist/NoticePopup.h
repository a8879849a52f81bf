// The one-button message about a friend request.
#pragma once

#include "ui/popup/MessagePopup.h"

namespace velmora {

class NoticePopup final : public MessagePopup {
 public:
  static constexpr int WIDTH = 540;
  static constexpr int TEXT_WIDTH = 500;

  /// Opens one with a word of the friends' bundle, in place of whatever is open.
  static void show(std::string_view key);
  explicit NoticePopup(std::string message) : MessagePopup(std::move(message), {.hasCancel = false, .width = WIDTH}) {}

 private:
  void createMessage() override { centerMessage(TEXT_WIDTH); }
};

}  // namespace velmora
