// Announces a new level, with the items that it unlocks in the shop.
#pragma once

#include "ui/popup/NormalPopup.h"

namespace velmora {

class LevelUpPopup final : public NormalPopup {
 public:
  /// Four items fit the row.
  explicit LevelUpPopup(int level, std::vector<std::string> unlockedGids = {});

 private:
  void createContent() override;
  Ref<Sprite> createTiles() const;

  int level;
  std::vector<std::string> unlockedGids;
};

}  // namespace velmora
