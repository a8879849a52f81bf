// The option menu, whose buttons fan out from the bottom-left corner: residents, walls, camera and settings.
#pragma once

#include "ui/button/AssetButton.h"

namespace velmora {

class OptionArea final : public Sprite {
 public:
  OptionArea();

  const Ref<AssetButton> npcButton;
  const Ref<AssetButton> cameraButton;
  /// One of these two is on the display: the one that pictures the walls as they are drawn now.
  const Ref<AssetButton> lowWallButton;
  const Ref<AssetButton> highWallButton;
  const Ref<AssetButton> settingButton;

 private:
  struct MenuEntry {
    AssetButton* button;
    Point place;
  };

  std::array<MenuEntry, 5> menu() const;
  void openMenu();
  void closeMenu();
  void showWalls();
  void hideWalls();
  void openResidents();

  Ref<AssetButton> optionButton;
  Ref<AssetButton> closeButton;
};

}  // namespace velmora
