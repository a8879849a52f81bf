/*
 * Passes on what the settings popup reports: a changed switch is stored first, whatever its type,
 * and a music or sound change then also reaches the sound manager.
 */
#include "shell/settings/SettingPopupMediator.h"

#include "base/controls/SoundManager.h"
#include "shell/Game.h"
#include "shell/settings/SettingPopup.h"
#include "ui/asset/SoundName.h"
#include "ui/button/LabelButton.h"

namespace velmora {

void SettingPopupMediator::onRegister() {
  addSignalListener(view->changed, {this, &SettingPopupMediator::onSettingChanged});
  addEventListener(view->contactButton(), PointerEvent::CLICK, {this, &SettingPopupMediator::onContactClicked});
}

void SettingPopupMediator::onSettingChanged(const SettingChangedSignal& change) {
  SettingDataManager::getInstance().setOn(change.type(), change.value());
  if (change.type() == Setting::MUSIC) {
    sounds->setMusicOn(change.value());
    // Requested for off as well as on, and after setMusicOn, so the sound manager already holds
    // the new state when the request arrives.
    sounds->playMusic(SoundName::BG_MUSIC);
  } else if (change.type() == Setting::SOUND) {
    sounds->setSoundOn(change.value());
  }
}

void SettingPopupMediator::onContactClicked() { Game::popupManager().popup(make<ContactUsPopup>().get()); }

}  // namespace velmora
