// What the server knows before any player has called: its own residents, its mails and offers, and the game's rules.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/wire/SavedData.h"

namespace velmora::server {

/// A player that the server plays itself.
struct Neighbour {
  std::string uid;
  std::string ucode;
  /// By locale.
  std::map<std::string, std::string> name;
  std::string avatar;
  std::string home;
  int socialLevel = 1;
  bool isVip = false;
  /// Everybody's friend from the start.
  bool isDefault = false;
  /// The furnished home, in the form of a save.
  Json userData;

  void fields(auto&& field) {
    field("uid", uid);
    field("ucode", ucode);
    field("name", name);
    field("avatar", avatar);
    field("home", home);
    field("socialLevel", socialLevel);
    field("isVip", isVip);
    field("isDefault", isDefault);
  }
};

struct Seed {
  /// Reads the baked content; throws when a file is missing or is not JSON.
  explicit Seed(std::filesystem::path contentDir);

  /// Null for a real player.
  const Neighbour* neighbour(std::string_view uid) const;
  /// The PNG of a social id: a neighbour's own, or one that the id picks from those for players.
  std::string picture(const std::string& socialId) const;

  std::filesystem::path contentDir;
  std::vector<Neighbour> neighbours;
  std::vector<std::string> playerAvatars;
  Json mails;
  Json discounts;
  int cashPerInvitedPlayer = 0;

  std::string appVersion;
  /// What a whole save and a whole player record are, by the game's own tables.
  saved::Rules rules;
  Json initialUserData;
  std::vector<std::string> laterItems;
  std::set<std::string> parts;
  std::set<int> vipDays;
  int maxFriends = 0;
  int vipMaxFriends = 0;
  double vipGiftFactor = 1;
};

}  // namespace velmora::server
