/*
 * Message boxes whose confirm button opens the app's link. `UpdateVersionPopup` takes its message
 * from the caller, while `UpdateGamePopup` brings its own text and a wider box through the
 * constructor with three parameters.
 */
#include "ui/popup/UpdatePopups.h"

#include "base/lang/Lang.h"
#include "config/Config.h"
#include "platform/io/Desktop.h"

namespace velmora {
namespace {

constexpr int VERSION_WIDTH = 450;
constexpr int REMINDER_WIDTH = 567;
constexpr int REMINDER_TEXT_WIDTH = 472;

}  // namespace

UpdateVersionPopup::UpdateVersionPopup(std::string message)
    : UpdateVersionPopup(std::move(message), VERSION_WIDTH, TextAlign::CENTER) {}

UpdateVersionPopup::UpdateVersionPopup(std::string message, int width, TextAlign textAlign)
    : MessagePopup(std::move(message),
                   {.button = Lang::getWord("button", "update"), .width = width, .textAlign = textAlign}) {}

void UpdateVersionPopup::confirmButton_clickHandler() {
  // The base call fires `confirmed` and closes the popup before the link opens.
  MessagePopup::confirmButton_clickHandler();
  service<Desktop>().openLink(Config::HOST().appLink());
}

UpdateGamePopup::UpdateGamePopup()
    : UpdateVersionPopup(Lang::getWord("popup", "update_game"), REMINDER_WIDTH, TextAlign::LEFT) {}

// Replaces the default place below the cross with the middle of the panel.
void UpdateGamePopup::createMessage() { centerMessage(REMINDER_TEXT_WIDTH); }

}  // namespace velmora
