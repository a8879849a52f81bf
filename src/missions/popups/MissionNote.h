// One mission in the list: what it asks, how far the player is, what it pays, and the controls that help with it.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class MissionCondition;
class MissionItem;

/// Bubbles.
class MissionNoteEvent final : public Event {
 public:
  static constexpr EventType<MissionNoteEvent> BUY_MISSION_ITEM{"buyMissionItem"};
  static constexpr EventType<MissionNoteEvent> USER_REVIEW{"userReview"};
  static constexpr EventType<MissionNoteEvent> SKIP_MISSION{"SkipMission"};

  MissionNoteEvent(EventType<MissionNoteEvent> type, MissionItem* missionItem, MissionCondition* condition = nullptr);

  const Ref<MissionItem> missionItem;
  /// The one whose cart was pressed.
  const Ref<MissionCondition> condition;
};

class MissionNote final : public Sprite {
 public:
  static constexpr double WIDTH = 641;

  explicit MissionNote(MissionItem* mission);

 private:
  // Each of these three answers the y at which what it added ends.
  double addHeading();
  double addConditions(double top);
  /// Answers how far down the next condition starts.
  double addCondition(MissionCondition& condition, double top, double textWidth);
  /// Empty when the condition has none.
  Ref<Sprite> createControl(MissionCondition& condition);
  void addSearchIcon();
  void drawPaper(double height);
  Ref<Sprite> createPrizeBlock();
  Ref<Sprite> createSkipButton();

  Ref<MissionItem> mission;
};

}  // namespace velmora
