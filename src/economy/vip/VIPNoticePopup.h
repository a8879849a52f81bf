// A message about VIP membership, whose button leads to the VIP popup.
#pragma once

#include "ui/popup/NormalPopup.h"

namespace velmora {

class VIPNoticePopup final : public NormalPopup {
 public:
  VIPNoticePopup(std::string message, std::string buttonLabel);

 private:
  void createContent() override;

  std::string message;
  std::string buttonLabel;
};

}  // namespace velmora
