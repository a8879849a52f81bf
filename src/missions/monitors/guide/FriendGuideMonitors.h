// The chain of guides into the social side; each ends with the message that starts the next. While one waits for the
// server or for the player to come by, it locks nothing.
#pragma once

#include <chrono>

#include "missions/monitors/guide/GuideMissionMonitor.h"

namespace velmora {

class FriendUnit;
class FriendsModel;
class FriendsPanel;

/// Points at the friends button.
class OpenFriendGuideMonitor final : public GuideMissionMonitor {
 public:
  OpenFriendGuideMonitor() : GuideMissionMonitor(Entrance::AT_ONCE) {}

 private:
  Steps initSteps() override { return {{this, &OpenFriendGuideMonitor::announce}}; }
  void onCompleted() override;

  void announce();
  void leadToButton();

  bool isPointing = false;
};

/// Leads to the default friend's card, once the panel shows it, and into that house.
class DefaultFriendGuideMonitor final : public GuideMissionMonitor {
 public:
  DefaultFriendGuideMonitor() : GuideMissionMonitor(Entrance::ON_CUE) {}

 private:
  Steps initSteps() override { return {{this, &DefaultFriendGuideMonitor::awaitCard}}; }
  void onCompleted() override;

  FriendsPanel& panel() const;
  /// Null while the default friend's card is not on the screen.
  FriendUnit* shownCard() const;
  void awaitCard();
  void leadToCard();
  void awaitVisit();
  void welcome();
};

/// Has the player help in a friend's house, explains the social level and leads home.
class HelpFriendGuideMonitor final : public GuideMissionMonitor {
 public:
  HelpFriendGuideMonitor() : GuideMissionMonitor(Entrance::ON_CUE) {}

 private:
  Steps initSteps() override;
  void onCompleted() override;

  void noteArrival();
  void beginVisit();
  void visitDefaultFriend();
  void awaitMark();
  void askForHelp();
  void awaitHelp();
  void explainSocialLevel();
  void leadHome();
  void allowBuying(bool allowed);

  Inject<FriendsModel> friends{this};
  bool isInFriendsHouse = false;
};

/// Shows the suggestions, the search by code and the news button.
class FriendPanelGuideMonitor final : public GuideMissionMonitor {
 public:
  FriendPanelGuideMonitor() : GuideMissionMonitor(Entrance::AT_ONCE) {}

 private:
  Steps initSteps() override;
  void onCompleted() override;

  void leadToSuggestions();
  void explainSuggestions();
  void leadToSearch();
  void explainCodeField();
  void leadToNews();

  FriendsPanel& panel() const;
  /// Answers how long the panel takes to come to rest.
  std::chrono::milliseconds holdPanelOpen();
  void leadToTab(const DisplayObject* tab, std::chrono::milliseconds arrowDelay, std::string_view key,
                 const Callback<>& onPress);

  bool openedPanel = false;
};

}  // namespace velmora
