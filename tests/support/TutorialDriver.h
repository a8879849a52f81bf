// A newcomer who knows nothing but the screen: they tap where an arrow points, do what a guide's text asks, dismiss
// other popups, and with nothing else to do work on the first mission of the list.
#pragma once

#include "support/HouseDriver.h"

namespace velmora {

class Arrow;
class GuidePopupBase;
class MissionsModel;
class PopupBase;

class TutorialDriver : public HouseDriver {
 public:
  /// The missions that carry the guides.
  enum Guide {
    WELCOME = 1,
    COLLECTION = 2,
    BUILD_ROOM = 3,
    CLEAN = 4,
    FIX = 5,
    RESIDENTS = 6,
    OPEN_FRIEND = 7,
    FIRST_VISIT = 8,
    HELP_FRIEND = 9,
    FRIEND_PANEL = 10,
    COMBINATION = 11,
    FREE_GIFT = 12,
    JOBS = 14,
  };

  /// A returning player of that level, who is done with all missions but this one, which stands at that progress.
  void givenGuide(int mid, int step, int level, const Edit& edit = {});

  /// Called for each text of a guide when it has come to rest, with its key. It may restart the game.
  std::function<void(const std::string&)> onText;
  /// Called for each arrow the player is about to follow, with the key of the guide's text.
  std::function<void(const Arrow&, const std::string&)> onArrow;
  /// The keys of the texts read so far.
  std::vector<std::string> textsRead;
  /// Whether to spend a gem rather than wait.
  bool hurries = false;

  /// Plays until the condition holds; throws when the player gets nowhere.
  void followUntil(const std::function<bool()>& done);
  void followUntilText(const std::string& key);
  void finishGuide(int mid);
  /// From the first greeting to the last lesson.
  void playWholeTutorial();

  MissionsModel& missions() const;
  /// The key of the guide's text on the screen; empty when there is none.
  std::string shownText() const;
  /// No guide holds the screen, and the head-up display and the map take presses.
  bool isFree() const;

 private:
  void awaitCalm();
  void makeMove();
  bool dismissPopup();
  void obey(const std::string& key);
  void buySofa(const std::string& key);
  void workOnMission();
  void putDownAndBuy(const std::string& roomId);
  /// Taps the thing after checking that nothing hides it.
  void tapInSight(const DisplayObject* thing);
  void expectInSight(const Rect& box) const;
  DisplayObject* targetOf(const Arrow& arrow) const;
  void meetResidents();
  void makeFriend();
  void closePanels();

  Weak<DisplayObject> lastRead;
  /// What the player opens when the screen is calm, for a guide that waits for it.
  std::function<void()> errand;
};

struct TutorialTest : testing::Test, TutorialDriver {};

}  // namespace velmora
