/*
 * Puts a picture of the resident on the left and the message on the right of a titled popup, with
 * one button that closes it. The button row comes first because it shortens the panel, and both
 * parts are centred on the height that is left.
 */
#include "ui/popup/NPCMessagePopup.h"

#include "base/controls/Icon.h"
#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr Point TEXT_SIZE{400, 200};
constexpr int TEXT_FONT_SIZE = 24;
constexpr double MARGIN = 14;

}  // namespace

NPCMessagePopup::NPCMessagePopup(std::string title, std::string message)
    : NormalPopup(750, 450, std::move(title)), message(std::move(message)) {}

void NPCMessagePopup::createContent() {
  setButtonMode(Lang::getWord("button", "confirm"), {this, &NPCMessagePopup::close});
  // Read from the panel, since `contentHeight` keeps the value from before the button row: with a
  // title 350, against 290 now.
  const double panelHeight = backGround->front()->height();
  const double textX = contentWidth - MARGIN - TEXT_SIZE.x;

  const auto resident = make<Icon>("NPC_Guide_Blue", textX - 2 * MARGIN, panelHeight - 2 * MARGIN);
  DisplayUtil::add(resident.get(), contentContainer.get(), textX / 2, panelHeight / 2, Aligns::CENTER);

  const auto text = make<GameTextField>(message, Config::STYLE().normalField().withSize(TEXT_FONT_SIZE));
  text->setSize(TEXT_SIZE.x, TEXT_SIZE.y);
  text->setShrinkToFit(true);
  // Cut to the text, so that centring the field centres its lines.
  text->setHeight(std::min(TEXT_SIZE.y, std::ceil(text->textHeight()) + 2 * TextField::GUTTER));
  DisplayUtil::add(text.get(), contentContainer.get(), textX, panelHeight / 2, Aligns::LEFT);
}

}  // namespace velmora
