// One signed request as its handler sees it, and the accounts that it deals with.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/Database.h"
#include "server/Refusal.h"
#include "server/Seed.h"

namespace velmora::server {

struct Account {
  std::string uid;
  std::string ucode;
  std::string inviteCode;
  /// Empty until the player has connected to the social network.
  std::string connectId;
  std::string name;
  std::int64_t vipUntil = 0;
  /// The player record of the latest login or save.
  Json record;
  /// Set for the players that the server plays itself.
  const Neighbour* neighbour = nullptr;
};

struct Call {
  Database& db;
  const Seed& seed;
  const Json& data;
  std::int64_t now = 0;
  /// The address at which the caller reached this server.
  std::string origin;
  Account me;
  /// What a handler took from the database as it was stored, for its reply to be put together with once the database
  /// is free again, without a parse.
  std::optional<std::string> stored;

  /// A short text or a number of the request; anything else is refused.
  static std::string shortText(const Json& value);
  std::string text(std::string_view key) const { return shortText(json::at(data, key)); }
  std::vector<std::string> texts(std::string_view key) const;
  bool flag(std::string_view key) const { return json::isOne(json::at(data, key)); }

  /// The number of the local calendar day, by which all daily limits count.
  int today() const;
  bool isVip(const Account& account) const;

  std::optional<Account> findAccount(const Json& uid) const;
  /// Refuses the call when there is none.
  Account account(const Json& uid) const;
  /// The account's last save as it was stored; nothing when it has made none.
  std::optional<std::string> savedText(const Account& account) const;
  /// The player record of the account's last save alone, without a parse of the rest; null when it has made none.
  Json savedUser(const Account& account) const;
  /// The name and the picture. The address is made anew each time, because the port changes from run to run.
  Json connectData(const Account& account) const;
};

/// Makes the account unless it exists, with codes that nobody else has.
void enrol(Database& db, const std::string& uid, const std::string& wantedUcode = {});

}  // namespace velmora::server
