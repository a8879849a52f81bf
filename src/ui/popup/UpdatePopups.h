// The two message boxes whose button leads to the game's page in the store.
#pragma once

#include "ui/popup/MessagePopup.h"

namespace velmora {

/// For data that a newer version of the game has saved.
class UpdateVersionPopup : public MessagePopup {
 public:
  explicit UpdateVersionPopup(std::string message);

 protected:
  UpdateVersionPopup(std::string message, int width, TextAlign textAlign);

  void confirmButton_clickHandler() override;
};

/// The reminder that a newer version exists.
class UpdateGamePopup final : public UpdateVersionPopup {
 public:
  UpdateGamePopup();

 private:
  void createMessage() override;
};

}  // namespace velmora
