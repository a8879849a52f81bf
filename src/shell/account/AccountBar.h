// One account as a row of an account popup. Its button raises a bubbling `AccountEvent::SELECT_ACCOUNT`.
#pragma once

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"
#include "shell/player/PlayerRecord.h"

namespace velmora {

struct AccountData {
  static AccountData onDevice(const Json& player) { return {json::read<PlayerRecord>(player), true}; }
  static AccountData onServer(const Json& player) { return {json::read<PlayerRecord>(player), false}; }

  PlayerRecord player;
  /// True for the account held on this device.
  bool isNew = false;
};

class AccountBar final : public Sprite {
 public:
  static constexpr int WIDTH = 680;
  static constexpr int HEIGHT = 108;

  explicit AccountBar(AccountData account);

  const AccountData account;

 private:
  void createCaption();
  void createPanel();
  void select();
};

}  // namespace velmora
