/*
 * Fetches the configured starting data and writes the new owner into its "user" section before the
 * handler sees it.
 */
#include "shell/player/InitialUserData.h"

#include "config/Config.h"
#include "platform/io/Http.h"

namespace velmora::InitialUserData {
namespace {

std::optional<Json> personalise(const std::string& text, const Owner& owner) {
  auto userData = json::parse(text);
  // The update below needs an object, so a missing "user" or one such as [] ends here.
  if (!userData || !json::at(*userData, "user").is_object()) return std::nullopt;
  (*userData)["user"].update({{"uid", owner.uid},
                              {"locale", Config::DEVICE().locale()},
                              {"createTime", owner.createTime},
                              {"isFirstEnterGame", owner.isFirstEnterGame}});
  return userData;
}

}  // namespace

void load(const Owner& owner, const Callback<const std::optional<Json>&>& handler) {
  // The owner is captured by value, because the response comes after `load` has returned.
  fetch(Config::HOST().initUserDataFile(), {UNOWNED, [owner, handler = handler.retained()](const Response& response) {
                                              handler(personalise(response.body, owner));
                                            }});
}

}  // namespace velmora::InitialUserData
