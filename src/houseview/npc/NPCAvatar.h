// The walking figure of one resident.
#pragma once

#include "config/NPCData.h"
#include "houseview/item/ItemData.h"
#include "platform/iso/IsoScene.h"

namespace velmora {

class MCMoive;

class NPCAvatar final : public IsoSprite {
 public:
  static constexpr Footprint FOOTPRINT{2, 2};

  /// Faces a random direction.
  explicit NPCAvatar(NPCData* data);

  NPCData& data() const { return *_data; }
  /// Becomes another resident.
  void reset(NPCData* data);

  Direction direction() const { return _direction; }
  void turn(Direction direction);
  /// To one of the three other directions.
  void turnAtRandom();
  /// In iso units. After a long straight walk it may turn instead.
  void moveForward(double step);
  void moveBack(double step) { advance(-step); }
  void tick(std::chrono::milliseconds elapsed);

 private:
  void advance(double step);
  void showClip();

  Ref<NPCData> _data;
  Ref<MCMoive> movie;
  Direction _direction;
  double walked = 0;
};

}  // namespace velmora
