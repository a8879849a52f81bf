// The choices of the residents popup: the row of rooms, and the tiles of one room's residents.
#pragma once

#include <span>

#include "base/signals/ValueChangedSignal.h"
#include "config/NPCData.h"
#include "ui/button/ButtonBase.h"

namespace velmora {

class Bitmap;
class GameTextField;

/// A small stage with a pool of light: blue, or yellow while it is selected.
class NPCSpotlight : public ButtonBase {
 public:
  bool selected() const { return _selected; }
  void setSelected(bool selected);

 protected:
  explicit NPCSpotlight(const Rect& box);

 private:
  void drawBackground();

  Rect box;
  Ref<Sprite> background;
  bool _selected = false;
};

/// The tile of one resident. While it has none it stays, cleared, so that the room still shows its two places.
class NPCUnit final : public NPCSpotlight {
 public:
  static constexpr double SIZE = 76;

  NPCUnit();

  NPCData* data() const { return _data.get(); }
  void fill(NPCData* resident);

 private:
  Ref<NPCData> _data;
  Ref<DisplayObject> picture;
};

/// One room, with the silhouette and the name of its active resident.
class NPCSelectorUnit final : public NPCSpotlight {
 public:
  static constexpr double WIDTH = 84;

  explicit NPCSelectorUnit(NPCData* resident);

  const std::string& roomId() const { return resident->roomId(); }
  /// The same resident again changes nothing, not even the name shown.
  void refresh(NPCData* active);
  void updateName(const std::string& name);

 private:
  void showResident();

  Ref<NPCData> resident;
  Ref<Bitmap> silhouette;
  Ref<GameTextField> nameField;
};

class NPCSelectPanel final : public Sprite {
 public:
  static constexpr double WIDTH = 706;

  NPCSelectPanel();

  /// Its value is the id of the room that was pressed.
  ValueChangedSignal<> unitSelected{this};

  /// One unit for each resident, of which the first is selected.
  void fill(std::span<NPCData* const> residents);
  void selectUnit(const NPCSelectorUnit* chosen);
  void updateNpcData(NPCData* resident);
  void updateName(const std::string& roomId, const std::string& name);

 private:
  NPCSelectorUnit* unitOf(const std::string& roomId) const;
  void onUnitPressed(const PointerEvent& press);

  std::vector<Ref<NPCSelectorUnit>> units;
};

}  // namespace velmora
