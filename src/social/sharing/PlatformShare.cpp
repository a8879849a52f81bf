/*
 * Asks the player to share, then posts a story to their Facebook feed. The command opens the popup
 * and listens to its button; a click closes the popup and, where native extensions exist, starts
 * the login. The story is put together only in onLoggedIn, because it carries the access token.
 * The same description appears in the popup and in the story, escaped only where it is read as
 * markup.
 */
#include "social/sharing/PlatformShare.h"

#include "base/lang/Lang.h"
#include "base/tracer/Tracer.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "platform/core/Text.h"
#include "platform/extensions/Facebook.h"
#include "shell/Game.h"
#include "social/friendslist/NoticePopup.h"
#include "ui/button/ButtonFactory.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double PANEL_HEIGHT = 175;
constexpr Point TEXT_OFFSET{10, 30};
constexpr double TEXT_HEIGHT = 151;
constexpr double BUTTON_GAP = 24;

}  // namespace

PlatformSharePopup::PlatformSharePopup(std::string title, std::string text)
    : NormalPopup(750, 353, std::move(title)),
      shareButton(ButtonFactory::createLabelButton(Lang::getWord("social_connect", "share"), 20)),
      text(std::move(text)) {}

void PlatformSharePopup::createBG() {
  // The base has to run first, since it makes the panel that is shortened here to leave room for
  // the button below.
  NormalPopup::createBG();
  backGround->front()->setHeight(PANEL_HEIGHT);
}

void PlatformSharePopup::createContent() {
  auto field = contentContainer->addNew<GameTextField>(text, Config::STYLE().popupField().withAlign(TextAlign::CENTER));
  field->setWordWrap(true);
  // The same margin is kept on both sides, so the text stays centred in the content area.
  field->setSize(contentWidth - 2 * TEXT_OFFSET.x, TEXT_HEIGHT);
  field->moveTo(TEXT_OFFSET);
  // Measured from the shortened panel but added to the popup itself, as the button lies outside
  // the panel.
  DisplayUtil::addTogether(shareButton.get(), backGround->front(), 0, BUTTON_GAP, Aligns::TOP, Aligns::BOTTOM, this);
}

void PlatformShareCommand::execute() {
  const auto shown =
      make<PlatformSharePopup>(Lang::getWord("social_connect", "share_fb_title"),
                               Lang::getWord("feed", "fb_description", escapeMarkup(Config::HOST().ucode())));
  popup = shown;
  shown->shareButton->addEventListener(PointerEvent::CLICK, {this, &PlatformShareCommand::share});
  Game::popupManager().popup(shown.get());
}

void PlatformShareCommand::share() {
  // Closed first, so that neither the notice nor the login comes up over it.
  popup->close();
  if (!Config::DEVICE().hasNativeExtensions()) {
    Game::popupManager().popup(make<NoticePopup>(Lang::getWord("social_connect", "share_unavailable")).get());
    return;
  }
  ensureLogin();
}

void PlatformShareCommand::onLoggedIn() {
  auto& facebook = service<Facebook>();
  const auto name = Lang::getWord("feed", "fb_name");
  const auto caption = Lang::getWord("feed", "fb_caption");
  // Not escaped: the story is sent as data, and escape signs would show up in the post.
  const auto description = Lang::getWord("feed", "fb_description", Config::HOST().ucode());
  const Json story = {{"link", Config::HOST().appLink()},
                      {"name", name},
                      {"caption", caption},
                      {"description", description},
                      {"picture", Lang::getWord("feed", "fb_picture")},
                      {"accessToken", facebook.accessToken()}};
  facebook.graphRequest("/me/feed", story, "POST", {this, [](const Json& result) {
                                                      Tracer::add("[ShareFBCommand/publicFeedSuccessHandler]", result);
                                                    }});
  // Traced once the request has been handed over, whatever its outcome. The texts are escaped
  // together because the trace reads markup.
  Tracer::add("[ShareFBCommand/sendFeed]", escapeMarkup(join({description, caption, name}, "\n")));
}

}  // namespace velmora
