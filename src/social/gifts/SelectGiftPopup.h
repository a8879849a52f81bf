// The choice of a part for a friend. A tap on a part gives it, and the player need not own one.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "ui/page/FlipPage.h"
#include "ui/popup/NormalPopup.h"

namespace velmora {

class FreeGiftLogModel;
class IServer;
class PartIcon;
class ServerCallSignal;

/// Raises a bubbling CHANGE when tapped.
class GiftPageCell final : public PageCellBase {
 public:
  void reset(const std::string& gid);
  void onClick() override;
  const std::string& gid() const;

 private:
  Ref<PartIcon> icon;
};

class SelectGiftPopup final : public NormalPopup {
 public:
  explicit SelectGiftPopup(std::string toFriendUid);

  const std::string toFriendUid;
  Signal selectedSignal{this};

  /// The part that was tapped last.
  const std::string& selectedGiftId() const { return _selectedGiftId; }

 private:
  void createContent() override;
  void onCellTapped(const Event& change);

  std::string _selectedGiftId;
  FrameworkViewActivator activator{this};
};

class SelectGiftPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void give();
  void onGiven();
  void onRefused(const ServerCallSignal& reply);

  Inject<SelectGiftPopup> view{this};
  Inject<IServer> server{this};
  Inject<FreeGiftLogModel> giftLog{this};
};

}  // namespace velmora
