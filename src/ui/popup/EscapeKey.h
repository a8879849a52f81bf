// Lets the Escape key do what the close button of the popup or panel on top would do. A guide that holds the screen
// keeps the key from doing anything.
#pragma once

#include "platform/core/Object.h"

namespace velmora {

class KeyEvent;
class Stage;

class EscapeKey final : public Object {
 public:
  explicit EscapeKey(Stage& stage);

 private:
  void onKeyDown(const KeyEvent& event);

  Weak<Stage> stage;
};

}  // namespace velmora
