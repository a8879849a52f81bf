// Runs many loaders, a few at a time and in the order of addition. A failed item counts as done and stops nothing.
#pragma once

#include <deque>
#include <vector>

#include "base/net/LoaderBase.h"

namespace velmora {

class LoaderGroupSignal final : public SignalOf<LoaderGroupSignal> {
 public:
  using SignalOf::SignalOf;

  void dispatch(LoaderBase* loader = nullptr) {
    _loader = share(loader);
    callListeners();
  }

  LoaderBase* loader() const { return _loader.get(); }

 private:
  Ref<LoaderBase> _loader;
};

/// Its own `started` and `errored` never fire.
class LoaderGroup final : public LoaderBase {
 public:
  explicit LoaderGroup(int numConnections = 12) : numConnections(numConnections) {}

  /// Each fires before the next item starts and before `completed`.
  LoaderGroupSignal itemCompleted{this};
  LoaderGroupSignal itemErrored{this};

  /// Chooses the loader by the extension. A URL or an id that the group already has is ignored.
  void addURL(const std::string& url, const std::string& id = {});
  void addLoader(LoaderBase* loader);
  LoaderBase* getLoaderById(const std::string& id) const;
  LoaderBase* getLoaderByURL(const std::string& url) const;

  bool isLoading() const { return _isLoading; }
  void load() override;

 private:
  void checkNext();
  void onItemProgressed();
  void onItemCompleted(const Signal& signal) { finishItem(signal, itemCompleted); }
  void onItemErrored(const Signal& signal) { finishItem(signal, itemErrored); }
  void finishItem(const Signal& signal, LoaderGroupSignal& outcome);

  int numConnections;
  int doneCount = 0;
  bool _isLoading = false;
  std::vector<Ref<LoaderBase>> loaders;
  std::vector<Ref<LoaderBase>> loadingList;
  std::deque<Ref<LoaderBase>> pendingList;
};

}  // namespace velmora
