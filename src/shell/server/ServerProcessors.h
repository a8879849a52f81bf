// What the server link does with every reply, once the caller's own handler has seen it.
#pragma once

#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Object.h"

namespace velmora {

class ServerCallSignal;

class IServerDataWatcher : public Object {
 public:
  virtual void applyServerCallResult(const Json& data) = 0;
};

/// Hands the data of successful replies to its watchers, in the order in which they were added. It does not own them.
class ServerDataProcessor final : public Object {
 public:
  void addWatcher(IServerDataWatcher* watcher);
  void removeWatcher(IServerDataWatcher* watcher);
  void apply(const Json& data);

 private:
  std::vector<Weak<IServerDataWatcher>> watchers;
};

/// Notes failed calls in the debug console. Whether the player hears of one is up to its caller.
class ServerErrorProcessor final : public Object {
 public:
  void apply(const ServerCallSignal& failure);
};

}  // namespace velmora
