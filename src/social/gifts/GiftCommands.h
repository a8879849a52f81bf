// Parts as gifts: starting to send one, answering a friend's request for one, and taking one that has come. Every press
// sends its own call, and it is the server that refuses repeats.
#pragma once

#include "social/SocialCommand.h"

namespace velmora {

class FreeGiftLogModel;
class GiftEvent;
class NewsModel;
class NewsUnitEvent;
class PartsModel;

class SendGiftCommand final : public ICommand {
 public:
  void execute() override;

 private:
  Inject<GiftEvent> event{this};
  Inject<FreeGiftLogModel> giftLog{this};
};

class AnswerGiftCommand final : public SocialCommand {
 public:
  void execute() override;

 private:
  void onAnswered();
  void onRefused(const ServerCallSignal& reply);

  Inject<NewsUnitEvent> event{this};
  Inject<NewsModel> news{this};
};

class RecieveGiftCommand final : public SocialCommand {
 public:
  void execute() override;

 private:
  void onTaken();

  Inject<NewsUnitEvent> event{this};
  Inject<NewsModel> news{this};
  Inject<PartsModel> parts{this};
};

}  // namespace velmora
