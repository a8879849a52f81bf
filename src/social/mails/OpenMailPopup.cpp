/*
 * Queues a popup for each unread mail and pays the prizes once the server has accepted the
 * opening. After a successful call the mail also leaves the model; without one, nothing is paid
 * and it stays unread.
 */
#include "social/mails/OpenMailPopup.h"

#include "config/Config.h"
#include "house/items/ItemsModel.h"
#include "platform/display/InputEvents.h"
#include "shell/Game.h"
#include "shell/player/PlayerModel.h"
#include "shell/server/IServer.h"
#include "social/Prizes.h"
#include "ui/button/LabelButton.h"
#include "ui/info/InfoPart.h"
#include "ui/info/MailsArea.h"

namespace velmora {

void OpenMailsCommand::execute() {
  // Each popup keeps its own copy of the mail, so readMail() can shrink the model's list while
  // others wait.
  for (const SystemMail& mail : mails->unreadMails()) Game::popupManager().addToQueue(make<OpenMailPopup>(mail).get());
  infoPart->mailsArea->hide();
}

void OpenMailPopupMediator::onRegister() {
  addEventListener(view->confirmButton(), PointerEvent::PRESS, {this, &OpenMailPopupMediator::open});
}

void OpenMailPopupMediator::open() {
  view->close();
  server->call(CallName::OPEN_MAIL, {{"mailIds", Json::array({view->mail.id})}},
               {this, &OpenMailPopupMediator::onOpened});
}

void OpenMailPopupMediator::onOpened() {
  for (const MailPrize& prize : view->mail.prizes) pay(prize);
  mails->readMail(view->mail.id);
}

void OpenMailPopupMediator::pay(const MailPrize& prize) {
  switch (prize.type) {
    case MailPrizeType::COIN:
      return player->setCoin(plusPrize(player->coin(), prize.count));
    case MailPrizeType::CASH:
      return player->setCash(plusPrize(player->cash(), prize.count));
    case MailPrizeType::ITEM:
      // Pieces are stored one by one, at most 100 for a mail. SystemMail::read() has left out
      // unknown items, so the lookup finds an entry.
      for (int piece = 0; piece < prize.count; ++piece) storePaidItem(*items, *Config::ITEMS().getItemVO(prize.gid));
  }
}

}  // namespace velmora
