// One resident of one room: its kind, its price and the name that the player gave it.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Object.h"

namespace velmora {

class NPCData final : public Object {
 public:
  NPCData(std::string roomId, std::string id, int price)
      : _roomId(std::move(roomId)), _id(std::move(id)), _price(price) {}

  const std::string& roomId() const { return _roomId; }
  /// The kind of resident, which also names its clips and pictures.
  const std::string& id() const { return _id; }
  int price() const { return _price; }
  std::string standResourceName() const { return _id + "_stand"; }

  /// The given name, which may be empty, or the default name while none is given.
  std::string name() const { return _name ? *_name : defaultName(); }
  void setName(std::optional<std::string> name) { _name = std::move(name); }
  std::string defaultName() const;

 private:
  std::string _roomId;
  std::string _id;
  int _price;
  std::optional<std::string> _name;
};

}  // namespace velmora
