// Tells the player that the account is broken and must start over. Confirming is the only way out.
#pragma once

#include "ui/popup/MessagePopup.h"

namespace velmora {

class ResetGamePopup final : public MessagePopup {
 public:
  ResetGamePopup();

 private:
  void createMessage() override { centerMessage(contentWidth); }
};

}  // namespace velmora
