// A message spoken by a resident. The message is not wrapped, so it brings its own line breaks.
#pragma once

#include "ui/popup/NormalPopup.h"

namespace velmora {

class NPCMessagePopup final : public NormalPopup {
 public:
  NPCMessagePopup(std::string title, std::string message);

 private:
  void createContent() override;

  std::string message;
};

}  // namespace velmora
