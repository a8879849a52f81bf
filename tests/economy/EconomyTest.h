// The fixture of the economy's play tests.
#pragma once

#include "base/lang/Lang.h"
#include "config/Config.h"
#include "shell/account/AccountEvents.h"
#include "shell/messages/Messages.h"
#include "support/HouseDriver.h"
#include "ui/popup/MessagePopup.h"

namespace velmora {

struct EconomyTest : HouseTest {
  static constexpr int START_COIN = 3000;
  static constexpr int START_CASH = 25;

  /// As a returning player of that level.
  void begin(int level, const Edit& edit = {}) {
    givenSave([&](Json& save) {
      save["user"]["level"] = level;
      if (edit) edit(save);
    });
    play();
  }

  static PopupBase* topPopup() { return Game::popupManager().currentPopup(); }
  template <class Popup>
  static bool isOnTop() {
    return dynamic_cast<Popup*>(topPopup()) != nullptr;
  }
  bool shows(std::string_view text) const { return findText(text) != nullptr; }

  /// Taps a button of the popup on top, and waits for what follows.
  void choose(std::string_view label) {
    tapText(label, topPopup());
    settle();
  }
  void tapCross() {
    tapNamed("CloseButton", topPopup());
    settle();
  }

  void replaceUserData(const Json& data) {
    act([&] { model<MessageBus>().dispatch(CommonMessage::REPLACE_USERDATA, make<ReplaceUserDataEvent>(data).get()); });
    settle();
  }

  /// Counts that message from now on.
  void count(const MessageType<>& type, int& counter) {
    model<MessageBus>().addListener(type, {UNOWNED, [&counter] { ++counter; }});
  }
};

}  // namespace velmora
