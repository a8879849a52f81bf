#include "base/popup/PopupBase.h"

namespace velmora {

void PopupBase::open(Sprite* container) {
  _closed = false;
  display(container);
}

void PopupBase::close() {
  if (std::exchange(_closed, true)) return;
  // Its parent may have been its last owner, and the listeners still expect a target.
  const KeepAlive keep(this);
  hide();
  closed.dispatch();
  dispose();
}

void PopupBase::removeAllListeners() {
  for (Signal* signal : {&confirmed, &canceled, &shared, &closed}) signal->removeAll();
}

}  // namespace velmora
