// Connects the counters of the head-up display to the player, and turns its presses into messages and popups.
#pragma once

#include "base/framework/MediatorBase.h"

namespace velmora {

class FriendAreaEvent;
class InfoPart;
class PlayerModel;
class PopupManager;
class SettingDataManager;
class SoundManager;
class WorldPart;

class InfoPartMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void bindMessages();
  void addHandlers();
  void showFirstPayOffer();

  void goHome();
  void openMails();
  void openVIP();
  void addFriend(const FriendAreaEvent& event);
  void openFriends();
  void openMissions();
  void showWalls() { setWallsHidden(false); }
  void hideWalls() { setWallsHidden(true); }
  void setWallsHidden(bool hidden);
  void openCamera();
  void openSettings();

  Inject<InfoPart> view{this};
  Inject<PlayerModel> player{this};
  Inject<WorldPart> world{this};
  Inject<PopupManager> popupManager{this};
  Inject<SoundManager> soundManager{this};
  Inject<SettingDataManager> settings{this};
};

}  // namespace velmora
