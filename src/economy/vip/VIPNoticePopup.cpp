/*
 * Lays out a small popup from two texts: a picture at the left, the message beside it, and a
 * button that opens the VIPPopup. The constructor just keeps the texts, and createContent places
 * everything in the content container.
 */
#include "economy/vip/VIPNoticePopup.h"

#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "economy/vip/VIPPopup.h"
#include "shell/Game.h"
#include "ui/asset/Asset.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr int WIDTH = 560;
constexpr int HEIGHT = 280;
constexpr double BADGE_X = 24;
constexpr double MESSAGE_X = 116;
/// Keeps the text clear of the cross.
constexpr double MESSAGE_RIGHT_MARGIN = 40;

}  // namespace

VIPNoticePopup::VIPNoticePopup(std::string message, std::string buttonLabel)
    : NormalPopup(WIDTH, HEIGHT), message(std::move(message)), buttonLabel(std::move(buttonLabel)) {}

void VIPNoticePopup::createContent() {
  const double middle = contentHeight / 2.0;
  // The message wraps within what the picture and the right margin leave: a content width of 560
  // gives 560 - 116 - 40 = 404.
  const double messageWidth = contentWidth - MESSAGE_X - MESSAGE_RIGHT_MARGIN;
  DisplayUtil::add(Asset::getBitmap("VIPIcon").get(), contentContainer.get(), BADGE_X, middle, Aligns::LEFT);
  DisplayUtil::add(GameTextField::createParagraph(message, Config::STYLE().popupField(), messageWidth).get(),
                   contentContainer.get(), MESSAGE_X, middle, Aligns::LEFT);
  setButtonMode(buttonLabel, {this, [] { Game::popupManager().popup(make<VIPPopup>().get()); }});
  createCloseButton();
}

}  // namespace velmora
