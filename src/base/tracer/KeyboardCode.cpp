/*
 * Compares each released key with the next expected letter of the code, and dispatches a signal
 * when the last one matches. It listens to its source while enabled.
 */
#include "base/tracer/KeyboardCode.h"

#include <cctype>

#include "platform/display/InputEvents.h"

namespace velmora {

KeyboardCode::KeyboardCode(std::string code, EventDispatcher* source, bool enabled)
    : _code(std::move(code)), source(source) {
  setEnabled(enabled);
}

void KeyboardCode::setEnabled(bool enabled) {
  // Returning when nothing changes also keeps the key listener from being added twice.
  if (enabled == _enabled || _code.empty() || !source) return;
  _enabled = enabled;
  expected = 0;
  if (enabled) {
    source->addEventListener(KeyEvent::KEY_UP, {this, &KeyboardCode::onKeyUp});
  } else {
    source->removeListenersOf(this);
  }
}

void KeyboardCode::onKeyUp(const KeyEvent& event) {
  const int letter = std::tolower(static_cast<unsigned char>(event.key));
  if (letter != _code[expected]) {
    // A wrong letter may still begin the word: for "abc", typing a, a, b, c passes.
    expected = letter == _code.front() ? 1 : 0;
  } else if (++expected == _code.size()) {
    expected = 0;
    passed.dispatch();
  }
}

}  // namespace velmora
