/*
 * Spreads reply data among the registered watchers and traces failed calls.
 */
#include "shell/server/ServerProcessors.h"

#include "base/tracer/Tracer.h"
#include "base/utils/ArrayUtil.h"
#include "shell/server/IServer.h"

namespace velmora {

void ServerDataProcessor::addWatcher(IServerDataWatcher* watcher) { ArrayUtil::add(watcher, watchers); }

void ServerDataProcessor::removeWatcher(IServerDataWatcher* watcher) { ArrayUtil::remove(watcher, watchers); }

void ServerDataProcessor::apply(const Json& data) {
  if (data.is_null()) return;
  // Goes through a copy, so that a watcher may add or remove watchers while it is being told.
  // Entries whose watcher is gone are skipped.
  for (const auto& watcher : std::vector(watchers)) {
    if (watcher) watcher->applyServerCallResult(data);
  }
}

void ServerErrorProcessor::apply(const ServerCallSignal& failure) {
  Tracer::add("[ServerErrorProcessor/apply]", failure.data());
}

}  // namespace velmora
