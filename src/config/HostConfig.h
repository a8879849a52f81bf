// The `init` section: where the server is, which version runs, and the identity that signs every request.
#pragma once

#include <string>
#include <vector>

namespace velmora {

class ConfigNode;

class HostConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  void merge(const ConfigNode& init);

  /// The server's base address; without one every call fails.
  const std::string& api() const { return _api; }
  void setApi(std::string api) { _api = std::move(api); }
  const std::string& secret() const { return _secret; }
  void setSecret(std::string secret) { _secret = std::move(secret); }
  /// Where the social network serves profile pictures; the game server unless the section names another host.
  const std::string& graphHost() const { return _graphHost.empty() ? _api : _graphHost; }

  /// The section's version or, when it gives none, that of the installed application.
  const std::string& appVersion();
  const std::string& flurryApiKey() const { return _flurryApiKey; }
  const std::string& initUserDataFile() const { return _initUserDataFile; }
  const std::string& mailLink() const { return _mailLink; }
  const std::string& appLink() const { return _appLink; }
  const std::vector<std::string>& newItems() const { return _newItems; }

  const std::string& uid() const { return _uid; }
  void setUid(std::string uid) { _uid = std::move(uid); }
  /// The friend code that other players type to find this one.
  const std::string& ucode() const { return _ucode; }
  void setUcode(std::string ucode) { _ucode = std::move(ucode); }
  const std::string& inviteCode() const { return _inviteCode; }
  void setInviteCode(std::string code) { _inviteCode = std::move(code); }

 private:
  std::string _api;
  std::string _secret;
  std::string _graphHost;
  std::string _appVersion;
  std::string _flurryApiKey;
  std::string _initUserDataFile;
  std::string _mailLink;
  std::string _appLink;
  std::vector<std::string> _newItems;
  std::string _uid;
  std::string _ucode;
  std::string _inviteCode;
};

}  // namespace velmora
