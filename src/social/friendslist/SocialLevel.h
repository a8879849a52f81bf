// A social level as a row of small icons: four low ones make a medium one, and the top levels have a single high one.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class SocialLevel final : public Sprite {
 public:
  int socialLevel() const { return _socialLevel; }
  void setSocialLevel(int level);

 private:
  void addIcons(std::string_view symbol, int count);

  int _socialLevel = 0;
};

}  // namespace velmora
