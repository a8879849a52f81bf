// The picture of a catalogue item, shrunk into a square. Floors and wallpapers, whose pictures are only raw material
// for the map, show as a swatch.
#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace velmora {

class ItemIcon final : public Sprite {
 public:
  /// A symbol that is no gid shows as it is; an empty one shows nothing.
  ItemIcon(const std::string& gid, double size);

  void setGid(const std::string& gid);

 private:
  double size;
};

}  // namespace velmora
