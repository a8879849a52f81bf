// The Facebook client (`service<Facebook>()`), served locally: it logs in as the profile, its friends are the other
// profiles of the data folder, and its posts go to a file in the profile. Nothing leaves the machine.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Json.h"

namespace velmora {

struct FacebookLogin {
  bool success = false;
  bool cancelled = false;
  std::string error;
};

class Facebook {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  struct Identity {
    std::string id;
    std::string name;
  };
  enum class LoginBehaviour { SUCCEED, CANCEL, FAIL };

  /// One JSON object a line.
  static constexpr std::string_view FEED_FILE = "feed.log";

  /// The address of a user's profile picture on the given graph host.
  static std::string pictureUrl(std::string_view graphHost, std::string_view id);

  bool isSessionOpen() const { return !_accessToken.empty(); }
  const std::string& accessToken() const { return _accessToken; }

  /// Both answer once, as an event of their own, and keep the handler's receiver until then.
  void login(const std::vector<std::string>& permissions, const Callback<const FacebookLogin&>& handler);
  /// Knows GET "/me", GET "/me/friends" and POST "/me/feed"; anything else gets an object with `error`.
  void graphRequest(std::string_view path, const Json& parameters, std::string_view method,
                    const Callback<const Json&>& handler);

  /// Who logs in, in place of the profile.
  std::optional<Identity> identity;
  LoginBehaviour loginBehaviour = LoginBehaviour::SUCCEED;
  /// Whether graph requests go unanswered.
  bool graphStalls = false;

 private:
  Json answer(std::string_view path, const Json& parameters, std::string_view method) const;

  std::string _accessToken;
  bool mayPublish = false;
};

}  // namespace velmora
