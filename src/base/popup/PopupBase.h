// The base of every popup: made for one showing, handed to the PopupManager, and ended by `close`.
#pragma once

#include "base/common/IDisposable.h"
#include "base/signals/Signal.h"
#include "platform/display/Sprite.h"

namespace velmora {

class PopupBase : public Sprite, public IDisposable {
 public:
  Signal confirmed{this};
  Signal canceled{this};
  Signal shared{this};
  /// After the popup has left the screen.
  Signal closed{this};
  /// When its opening animation is over.
  Signal displayCompleted{this};

  virtual void open(Sprite* container);
  /// Hides the popup, fires `closed` and disposes of it. Closing again does nothing, and a popup that is closed while
  /// it waits for its turn is never opened.
  virtual void close();
  bool isClosed() const { return _closed; }
  /// A notice only announces something and goes by itself. Nothing is stacked over it, since its mask would hide it:
  /// what comes meanwhile waits for its turn.
  virtual bool isNotice() const { return false; }
  /// A guide's text with a Next button, which the player could not press under another popup: what is stacked
  /// meanwhile waits for its turn too, unless it is urgent.
  virtual bool waitsForItsButton() const { return false; }

  void dispose() override { removeAllListeners(); }
  /// Those of the signals, except `displayCompleted`.
  virtual void removeAllListeners();

 protected:
  virtual void display(Sprite* /*container*/) {}
  virtual void hide() { removeFromParent(); }

  /// The size of the panel, by which the popup is centred.
  int popupWidth = 0;
  int popupHeight = 0;

 private:
  bool _closed = false;
};

}  // namespace velmora
