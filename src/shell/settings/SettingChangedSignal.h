// Tells which switch of the settings was flipped, and to what.
#pragma once

#include "base/signals/Signal.h"
#include "shell/manager/SettingDataManager.h"

namespace velmora {

class SettingChangedSignal final : public SignalOf<SettingChangedSignal> {
 public:
  using SignalOf::SignalOf;

  void dispatch(Setting type, bool value) {
    _type = type;
    _value = value;
    callListeners();
  }

  Setting type() const { return _type; }
  bool value() const { return _value; }

 private:
  Setting _type{};
  bool _value = false;
};

}  // namespace velmora
