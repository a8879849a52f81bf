// The settings popup with its five switches, and the contact popup that it leads to.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "shell/manager/SettingDataManager.h"
#include "shell/settings/SettingChangedSignal.h"
#include "ui/popup/NormalPopup.h"

namespace velmora {

class SettingPopup final : public NormalPopup {
 public:
  explicit SettingPopup(const SettingData& settingData);

  SettingChangedSignal changed{this};

  /// The display name of a setting's switch.
  static std::string_view switchName(Setting setting);
  LabelButton* contactButton() const;

 private:
  void createContent() override;
  void createSoundBlock();
  void createNotifyBlock();
  void createInfoLine();
  void addPanel(double top, double height);
  /// A label and its switch, between `left` and `right`.
  void addSwitch(Setting setting, double left, double right, double middle);

  SettingData settingData;
  FrameworkViewActivator activator{this};
};

class ContactUsPopup final : public NormalPopup {
 public:
  ContactUsPopup();

 private:
  void createContent() override;
};

}  // namespace velmora
