// The choice of the friends whom the player asks for a part. With nobody to ask, its button leads to making friends.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "ui/page/FlipPage.h"
#include "ui/popup/NormalPopup.h"

namespace velmora {

class FreeGiftLogModel;
class FriendData;
class FriendsModel;
class Icon;
class InfoPart;
class IServer;
class PlayerModel;
class ServerCallSignal;

/// Raises a bubbling CHANGE when a tap has ticked or unticked it.
class FriendSelectorCell final : public PageCellBase {
 public:
  explicit FriendSelectorCell(const FriendData& data);

  const std::string uid;

  bool selected() const { return _selected; }
  void onClick() override;

 private:
  Ref<Icon> checkBox;
  bool _selected = false;
};

class OptionGiftPopup final : public NormalPopup {
 public:
  explicit OptionGiftPopup(std::string gid);

  const std::string gid;
  Signal confirmSignal{this};

  void fillFriendList(const std::vector<Ref<FriendData>>& candidates);
  /// Shows the text in place of friends, and puts the button to another use.
  void showNoneFriend(const std::string& text, const std::string& label);
  /// In the order shown.
  std::vector<std::string> selectedUids() const;

 private:
  void createContent() override;

  std::vector<Ref<FriendSelectorCell>> cells;
  FrameworkViewActivator activator{this};
};

class OptionGiftPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void fill();
  /// Explains why nobody can be asked, and makes the button take the way out.
  void offer(std::string_view noticeKey, std::string_view labelKey, void (OptionGiftPopupMediator::*wayOut)());
  void connect();
  void showSuggestions();
  void ask();
  void onAsked();
  void onRefused(const ServerCallSignal& reply);

  Inject<OptionGiftPopup> view{this};
  Inject<FriendsModel> friends{this};
  Inject<FreeGiftLogModel> giftLog{this};
  Inject<InfoPart> infoPart{this};
  Inject<IServer> server{this};
  Inject<PlayerModel> player{this};
};

}  // namespace velmora
