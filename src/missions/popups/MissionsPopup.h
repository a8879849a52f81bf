// The list of the missions that were active when it opened, and the mediator that answers the controls of their notes.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "ui/popup/NormalPopup.h"

namespace velmora {

class InfoPart;
class MissionNoteEvent;
class MissionsModel;
class WorldPart;

class MissionsPopup final : public NormalPopup {
 public:
  MissionsPopup();

  void fill(const MissionsModel& missions);

 private:
  void createBG() override;

  FrameworkViewActivator activator{this};
};

class MissionsPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;
  void onRemove() override;

 private:
  void showRoom(const std::string& roomId);
  void openShop(const MissionNoteEvent& event);
  void skip(MissionNoteEvent& event);

  Inject<MissionsPopup> view{this};
  Inject<MissionsModel> missions{this};
  Inject<InfoPart> infoPart{this};
  Inject<WorldPart> worldPart{this};
};

}  // namespace velmora
