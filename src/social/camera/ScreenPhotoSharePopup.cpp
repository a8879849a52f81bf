/*
 * Shows the photo as a framed print with a notice and a cross, and carries out the mailing. A
 * click on the mail button creates a helper on demand and gives it a mail made of the language
 * texts, a link and the photo's file description. The helper's event then ends the helper and
 * closes the popup, and a sent mail is also logged, confirmed to the player and announced by a
 * message. The native extensions decide whether the button is shown and whether the photo's file
 * outlives the popup.
 */
#include "social/camera/ScreenPhotoSharePopup.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/extensions/ImageInfo.h"
#include "shell/Game.h"
#include "shell/messages/Messages.h"
#include "shell/native/GAUtil.h"
#include "shell/native/mailHelper/MailHelper.h"
#include "shell/native/toolkit/Toolkit.h"
#include "social/camera/CameraPopup.h"
#include "ui/asset/Palette.h"
#include "ui/button/ButtonFactory.h"
#include "ui/popup/MessagePopup.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double BACKGROUND_HEIGHT = 630;
constexpr double PHOTO_WIDTH = 460;
constexpr Point PHOTO_CENTRE{375, 260};
constexpr double BORDER = 14;
constexpr double NOTICE_GAP = 50;

Mail photoMail(const std::string& imageInfo) {
  // The address is escaped because it stands inside a quoted attribute, which a quotation mark in
  // it would end early.
  const auto link =
      "<a href=\"" + escapeMarkup(Config::HOST().mailLink()) + "\">" + Lang::getWord("button", "mail_link") + "</a>";
  return {.subject = Lang::getWord("mail", "subject"),
          .messageBody = Lang::getWord("mail", "message_body") + link,
          .attachmentsData = imageInfo};
}

}  // namespace

// In the constructor's body `imageInfo` names the parameter, which has been moved from by then.
// Code that needs the value there must read this->imageInfo.
ScreenPhotoSharePopup::ScreenPhotoSharePopup(Picture* photo, std::string imageInfo)
    : photoBMD(share(photo)),
      imageInfo(std::move(imageInfo)),
      emailButton(ButtonFactory::createLabelButton(Lang::getWord("camera", "email_button_label"), 20)) {
  popupWidth = WIDTH;
  popupHeight = HEIGHT;
  displayTime = 0;
  graphics().drawRect({0, 0, WIDTH, BACKGROUND_HEIGHT}, Fill{.alpha = 0});

  auto print = addNew<Bitmap>(photo);
  // One factor serves both directions: a photo of 768 by 576 is shown 460 wide and 345 high.
  print->setScale(PHOTO_WIDTH / photo->width());
  DisplayUtil::center(print.get(), PHOTO_CENTRE.x, PHOTO_CENTRE.y);
  // Measured after the scaling and centring, since it takes the print's final place. A print 460
  // wide gets a frame of 488, with 14 on each side.
  const Rect frame = print->boundsIn(this).grown(BORDER);
  graphics().drawRoundRect(frame, BORDER, Fill{.color = Palette::CREAM});
  // Without the extensions there is neither an album nor a mail composer: the photo is only shown, and says so.
  const bool canKeep = Config::DEVICE().hasNativeExtensions();
  const auto notice =
      GameTextField::createParagraph(Lang::getWord("camera", canKeep ? "photo_saved_notice" : "photo_not_kept_notice"),
                                     Config::STYLE().noticeTip().withAlign(TextAlign::CENTER), WIDTH);
  DisplayUtil::add(notice.get(), this, 0, DisplayUtil::bottom(print.get()) + NOTICE_GAP);

  const auto closeButton = ButtonFactory::createAssetButton("CloseButtonBig");
  // Inside the print's corner, where it belongs to the photo and stays below the counters and the labels under them.
  DisplayUtil::add(closeButton.get(), this, frame.right() - BORDER, frame.y + BORDER, Aligns::TOP_RIGHT);
  closeButton->addEventListener(PointerEvent::CLICK, {this, [] { CameraPopup::show(); }});
  // The button is created in any case and merely left out of the display here, so the mediator can
  // attach its listener without asking for the extensions.
  if (canKeep) DisplayUtil::add(emailButton.get(), this, WIDTH / 2.0, HEIGHT, Aligns::BOTTOM);
}

void ScreenPhotoSharePopupMediator::onRegister() {
  addEventListener(view->emailButton.get(), PointerEvent::CLICK, {this, &ScreenPhotoSharePopupMediator::sendMail});
}

// Without the extensions nothing reads the photo's file, and the popup said that the photo is not kept.
void ScreenPhotoSharePopupMediator::onRemove() {
  if (!Config::DEVICE().hasNativeExtensions()) ImageInfo::removeSnapshot(view->imageInfo);
}

void ScreenPhotoSharePopupMediator::sendMail() {
  // The helper is kept when no composer is available. A further click then reuses it and does not
  // add the listener a second time.
  if (!mailHelper) {
    mailHelper = make<MailHelper>();
    mailHelper->addEventListener(MailComposeEvent::MAIL_COMPOSE_EVENT,
                                 {this, &ScreenPhotoSharePopupMediator::onComposed});
  }
  if (mailHelper->isMailComposerAvailable()) {
    mailHelper->sendMailWithSubject(photoMail(view->imageInfo));
  } else {
    Game::popupManager().addToStack(make<MessagePopup>(Lang::getWord("popup", "mail_setting_error")).get(),
                                    {.mask = false});
  }
}

void ScreenPhotoSharePopupMediator::onComposed(const MailComposeEvent& result) {
  Toolkit::initSilentSwitch();
  // Empties the member, so that a later click would build a new helper, while the returned
  // reference keeps the old one alive until its listeners are removed.
  std::exchange(mailHelper, nullptr)->removeListenersOf(this);
  view->close();
  // The popup is closed for every result, but only a sent mail goes on to the log entry, the
  // notice and the message.
  if (result.mailResult != MailComposeEvent::MAIL_RESULT_SENT) return;
  GAUtil::logEvent("mailSent");
  Game::popupManager().popup(make<MessagePopup>(Lang::getWord("camera", "mail_sent_notice")).get());
  dispatchMessage(CommonMessage::MAIL_ROOM_PHOTO_SUCCESSED);
}

}  // namespace velmora
