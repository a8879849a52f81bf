/*
 * Starts a gift to a friend and settles gift messages from the news. Sending looks at the local
 * log and opens the choice of a part only when both daily limits leave room. Answering and taking
 * send the event's answer to the server, and the message is processed only in the success
 * callback, so a refused one stays.
 */
#include "social/gifts/GiftCommands.h"

#include "config/Config.h"
#include "house/parts/PartsModel.h"
#include "shell/Game.h"
#include "shell/server/IServer.h"
#include "social/Prizes.h"
#include "social/gifts/FreeGiftLogModel.h"
#include "social/gifts/GiftEvent.h"
#include "social/gifts/GiftNotices.h"
#include "social/gifts/SelectGiftPopup.h"
#include "social/news/NewsEvents.h"
#include "social/news/NewsModel.h"

namespace velmora {

void SendGiftCommand::execute() {
  auto& popups = Game::popupManager();
  // The day's total comes first, so when both limits are reached the player hears of the total.
  if (giftLog->sendedTodayAmount() >= GiftNotices::dailySendTotal()) {
    popups.addToStack(GiftNotices::noGiftsLeft().get());
  } else if (giftLog->sendedCountToday(event->uid) >= Config::FREEGIFT().everyoneLimitTimes()) {
    popups.addToStack(GiftNotices::friendHasHadEnough().get());
  } else {
    popups.popup(make<SelectGiftPopup>(event->uid).get());
  }
}

void AnswerGiftCommand::execute() {
  server->call(CallName::ANSWER_GIFT, event->answer(), {this, &AnswerGiftCommand::onAnswered},
               {this, &AnswerGiftCommand::onRefused});
}

void AnswerGiftCommand::onAnswered() { news->processMessage(event->newsData.id); }

void AnswerGiftCommand::onRefused(const ServerCallSignal& reply) {
  if (reply.code() == ServerCode::DAILY_REPEAT_GIFT)
    Game::popupManager().addToStack(GiftNotices::friendHasHadEnough().get());
  if (reply.code() == ServerCode::MAX_SEND) Game::popupManager().addToStack(GiftNotices::noGiftsLeft().get());
}

void RecieveGiftCommand::execute() {
  server->call(CallName::RECIEVE_GIFT, event->answer(), {this, &RecieveGiftCommand::onTaken});
}

void RecieveGiftCommand::onTaken() {
  const NewsData& message = event->newsData;
  news->processMessage(message.id);
  // A declined gift is processed too, but adds no part. The id is optional and must be checked
  // before it is used.
  if (event->accepts() && message.giftId)
    parts->updatePartsAmout(*message.giftId, plusPrize(parts->getPartsAmount(*message.giftId), 1));
}

}  // namespace velmora
