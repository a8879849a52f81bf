// Shows the pictures of the items that are new in the shop, five to a row.
#pragma once

#include "ui/popup/NormalPopup.h"

namespace velmora {

class NewItemsPopup final : public NormalPopup {
 public:
  /// How often it is shown at most.
  static constexpr int SHOW_POPUP_TIMES = 3;

  explicit NewItemsPopup(std::vector<std::string> assetSymbols);

 private:
  void createContent() override;

  std::vector<std::string> assetSymbols;
};

}  // namespace velmora
