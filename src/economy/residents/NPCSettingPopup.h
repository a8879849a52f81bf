// Lets the player choose, room by room, who walks there, and name them. A typed name is sent when the player turns to
// another resident or room, or closes the popup.
#pragma once

#include <array>
#include <span>

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "base/signals/ValueChangedSignal.h"
#include "ui/popup/NormalPopup.h"

namespace velmora {

class GameTextField;
class NPCData;
class NPCModel;
class NPCSelectPanel;
class NPCUnit;
class WorldModel;

class NPCSettingEvent final : public Event {
 public:
  static constexpr EventType<NPCSettingEvent> CHANGE_ACTIVED_NPC{"changeActivedNPC"};
  static constexpr EventType<NPCSettingEvent> CHANGE_NPC_NAME{"changeNPCName"};

  NPCSettingEvent(EventType<NPCSettingEvent> type, std::string roomId, std::string npcId, std::string npcName)
      : Event(type), roomId(std::move(roomId)), npcId(std::move(npcId)), npcName(std::move(npcName)) {}

  const std::string roomId;
  const std::string npcId;
  const std::string npcName;
};

class NPCSettingPopup final : public NormalPopup {
 public:
  NPCSettingPopup();

  /// Takes the active residents in the order in which their rooms are to stand.
  void initialize(NPCModel* residents, std::span<NPCData* const> active);

  const std::string& currentRoomId() const { return _currentRoomId; }
  const std::string& currentNPC() const { return _currentNPC; }
  GameTextField* nameLabel() const;
  /// The plate under the name, with a pencil at its right end.
  DisplayObject* namePlate() const;

 private:
  void createBG() override;
  void createContent() override;
  void createPortrait();
  void createTiles();
  void animateDisplay() override;
  void hide() override;

  void refresh(const std::string& roomId);
  void showResident(NPCData& resident);
  void markCurrentTile();
  void sendPendingName();
  void editName();
  void onNameEdited();
  void onTilePressed(const PointerEvent& press);
  void onRoomPressed(const ValueChangedSignal<>& room);

  Weak<NPCModel> model;
  std::string _currentRoomId;
  std::string _currentNPC;
  bool isNameChanged = false;
  Ref<Bitmap> portrait;
  Ref<Bitmap> _namePlate;
  Ref<GameTextField> _nameLabel;
  Ref<NPCSelectPanel> roomRow;
  std::array<Ref<NPCUnit>, 2> tiles;
  FrameworkViewActivator activator{this};
};

class NPCSettingPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void rename(const NPCSettingEvent& event);
  void activate(const NPCSettingEvent& event);
  void announceShown();

  Inject<NPCSettingPopup> view{this};
  Inject<NPCModel> residents{this};
  Inject<WorldModel> world{this};
};

}  // namespace velmora
