/*
 * Gives the social commands their way to the friends panel, and the Facebook commands one login
 * step that leads to onLoggedIn.
 */
#include "social/SocialCommand.h"

#include "config/Config.h"
#include "platform/extensions/Facebook.h"
#include "social/friendslist/FriendsPanel.h"
#include "ui/info/InfoPart.h"

namespace velmora {

FriendsPanel& SocialCommand::friendsPanel() const { return *infoPart->friendsPanel; }

void FacebookCommand::ensureLogin() {
  if (!Config::DEVICE().hasNativeExtensions()) return;
  auto& facebook = service<Facebook>();
  // With an open session onLoggedIn runs before ensureLogin returns, otherwise later from the
  // login callback, so subclasses must cope with both.
  if (facebook.isSessionOpen()) return onLoggedIn();
  facebook.login({"publish_stream", "publish_actions"}, {this, [this](const FacebookLogin& login) {
                                                           if (login.success) onLoggedIn();
                                                         }});
}

}  // namespace velmora
