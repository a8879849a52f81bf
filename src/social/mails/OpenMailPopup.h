// Reading the mails, one popup each. The prizes are paid once the server has agreed that the mail is opened.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/ICommand.h"
#include "base/framework/MediatorBase.h"
#include "social/mails/ShowItemPopup.h"

namespace velmora {

class InfoPart;
class IServer;
class ItemsModel;
class PlayerModel;

class OpenMailsCommand final : public ICommand {
 public:
  void execute() override;

 private:
  Inject<MailsModel> mails{this};
  Inject<InfoPart> infoPart{this};
};

class OpenMailPopup final : public ShowItemPopup {
 public:
  explicit OpenMailPopup(const SystemMail& mail) : ShowItemPopup(mail.content, mail.prizes), mail(mail) {}

  const SystemMail mail;

 private:
  FrameworkViewActivator activator{this};
};

class OpenMailPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void open();
  void onOpened();
  void pay(const MailPrize& prize);

  Inject<OpenMailPopup> view{this};
  Inject<PlayerModel> player{this};
  Inject<MailsModel> mails{this};
  Inject<ItemsModel> items{this};
  Inject<IServer> server{this};
};

}  // namespace velmora
