// The animated mail icon, hidden until there is unread mail.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class Clip;

class MailsArea final : public Sprite {
 public:
  MailsArea();

  void show();
  void hide();

 private:
  Ref<Clip> clip;
};

}  // namespace velmora
