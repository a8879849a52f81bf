// The card of one job in the list. Its button raises `JobEvent::SELECT_JOB`.
#pragma once

#include "config/TimeConfig.h"
#include "platform/display/Sprite.h"

namespace velmora {

class LabelButton;

class JobsUnit final : public Sprite {
 public:
  static constexpr int WIDTH = 300;
  static constexpr int HEIGHT = 210;

  JobsUnit(const JobVO& vo, int playerLevel);

  const JobVO vo;

  /// Null on a card that is locked at the player's level.
  LabelButton* button() const;
  /// The button ignores input from now on.
  void enterGuideMode();

 private:
  void createHeading();
  void createFacts();
  void createLock();
  void createButton();

  Ref<LabelButton> _button;
};

}  // namespace velmora
