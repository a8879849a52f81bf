// The head-up display: the counters, buttons and panels over the house. A mode is the set of areas that are its
// children; the others are off the display. Include the header of an area to use it.
#pragma once

#include <initializer_list>

#include "base/framework/FrameworkViewActivator.h"
#include "platform/display/Sprite.h"

namespace velmora {

class DesignArea;
class FriendArea;
class FriendsPanel;
class HomeValueArea;
class JobsArea;
class LevelArea;
class MailsArea;
class MissionArea;
class MoneyArea;
class NewsArea;
class OptionArea;
class SocialLevelArea;
class StuffPanel;
class VIPArea;
struct FriendCard;

class InfoPart final : public Sprite {
 public:
  InfoPart();

  const Ref<MissionArea> missionArea;
  const Ref<LevelArea> levelArea;
  const Ref<MoneyArea> moneyArea;
  const Ref<HomeValueArea> homeValueArea;
  const Ref<JobsArea> jobsArea;
  const Ref<OptionArea> optionArea;
  const Ref<DesignArea> designArea;
  const Ref<StuffPanel> stuffPanel;
  const Ref<FriendsPanel> friendsPanel;
  const Ref<MailsArea> mailsArea;
  const Ref<VIPArea> vipArea;
  const Ref<NewsArea> newsArea;
  /// The visited player's card.
  const Ref<FriendArea> friendsArea;
  const Ref<SocialLevelArea> socialLevelArea;

  // --- Where flying icons land, on the stage. While the shop hides a counter, that is its usual place.

  Point coinIconPoint() const;
  Point cashIconPoint() const;
  Point homeValueIconPoint() const;
  Point expIconPoint() const;
  /// The stage boxes of the controls on the display, which what stands on the map keeps clear of.
  std::vector<Rect> controlBounds() const;

  // --- Modes. Opening a panel that is open, or closing one that is not, does nothing.

  /// These two only add their areas.
  void showNormalMode();
  void showVisitMode();
  void hideAll() { removeChildren(); }

  void goVisit(const FriendCard& visited, bool isFriend);
  void goHome();
  void openStuffPanel();
  void closeStuffPanel();
  void openFriendsPanel();
  void closeFriendsPanel();

  // --- For the guides. These act on every control but the two panels.

  /// A control that is not enabled is dimmed and takes no input.
  void setEnableAll(bool enabled);
  /// Leaves only this one enabled.
  void focusElement(Sprite* element);
  /// Switch input alone: a dimmed control stays dimmed.
  void lock() { setInputOfAll(false); }
  void unlock() { setInputOfAll(true); }

  void showMailsIcon();
  /// While locked, the news area is hidden and the friends button only explains itself.
  void lockFriendlist();
  void unlockFriendlist();

 private:
  void showFriendsPanel();
  void show(std::initializer_list<DisplayObject*> areas);
  std::vector<Sprite*> elements() const;
  void setInputOfAll(bool enabled);

  FrameworkViewActivator activator{this};
};

}  // namespace velmora
