// Watches the keyboard for a word of lower-case letters.
#pragma once

#include <string>

#include "base/signals/Signal.h"

namespace velmora {

class EventDispatcher;
class KeyEvent;

class KeyboardCode final : public Object {
 public:
  /// With an empty code or without a source it can never be enabled.
  KeyboardCode(std::string code, EventDispatcher* source, bool enabled = true);

  Signal passed;

  const std::string& code() const { return _code; }
  bool enabled() const { return _enabled; }
  void setEnabled(bool enabled);

 private:
  void onKeyUp(const KeyEvent& event);

  std::string _code;
  Weak<EventDispatcher> source;
  std::size_t expected = 0;
  bool _enabled = false;
};

}  // namespace velmora
