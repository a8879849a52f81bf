// One action of the game. The command map builds a new command for each trigger, fills its Inject fields with the
// payload and the models, and calls `execute`. Afterwards the command lives for as long as a callback names it.
#pragma once

#include "base/framework/Inject.h"

namespace velmora {

class ICommand : public Object, public Injectable {
 public:
  virtual void execute() = 0;

  bool livesInCallbacks() const final { return true; }
};

}  // namespace velmora
