// Stores each flip of a switch at once, and applies the two sound switches.
#pragma once

#include "base/framework/MediatorBase.h"

namespace velmora {

class SettingChangedSignal;
class SettingPopup;
class SoundManager;

class SettingPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void onSettingChanged(const SettingChangedSignal& change);
  void onContactClicked();

  Inject<SettingPopup> view{this};
  Inject<SoundManager> sounds{this};
};

}  // namespace velmora
