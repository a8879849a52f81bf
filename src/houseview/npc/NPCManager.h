// Places the residents of one map in their rooms, walks them, and shows a resident's name when it is tapped.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "base/tick/ITick.h"
#include "platform/display/Sprite.h"
#include "platform/iso/IsoGeometry.h"

namespace velmora {

class Map;
class NPCAvatar;
class NPCData;
class NPCModelBase;

/// A name on a small plate, the plate centred on the origin.
class NPCNameBar final : public Sprite {
 public:
  explicit NPCNameBar(const std::string& name);
};

class NPCManager final : public Object, public ITick {
 public:
  NPCManager(Map* map, NPCModelBase* model);

  /// Places the model's active residents.
  void initialize();
  /// The same after forgetting the avatars, which the map has taken off its scene.
  void reset();
  /// A resident whose room has no free spot is not shown.
  void addNPC(NPCData* data);
  void changeActivedNPC(const std::string& roomId);
  void hideAllNPC();
  /// Each at a new spot in its room.
  void showAllNPC();

  void tick(std::chrono::milliseconds elapsed) override;
  /// Whether a resident may stand there.
  bool canPass(IsoPoint position) const;

 private:
  std::optional<IsoPoint> findPlacePos(const std::string& roomId) const;
  void showName(const PointerEvent& press);
  void onPressAnywhere(const PointerEvent& press);
  void hideName();

  Weak<Map> map;
  Ref<NPCModelBase> model;
  std::vector<Ref<NPCAvatar>> avatars;
  Ref<NPCNameBar> nameBar;
  Weak<NPCAvatar> namedAvatar;
  std::chrono::milliseconds gathered{0};
};

}  // namespace velmora
