/*
 * Works through a queue of loaders with a limited number running at once. A loader stays in
 * loaders for lookup, while it also moves from pendingList to loadingList and out again when it
 * ends. checkNext fills the free places; finishItem frees one and calls checkNext again, until
 * nothing runs and the group completes.
 */
#include "base/loading/LoaderGroup.h"

#include <algorithm>

#include "base/common/IllegalOperationError.h"
#include "base/net/Loaders.h"
#include "base/net/URLUtil.h"

namespace velmora {
namespace {

Ref<LoaderBase> loaderFor(const std::string& url, const std::string& id) {
  const std::string extension = URLUtil::getExtension(url);
  if (extension == "json") return make<JSONLoader>(url, id);
  if (extension == DisplayLoader::BUNDLE_EXTENSION || extension == "jpg" || extension == "jpeg" || extension == "png") {
    return make<DisplayLoader>(url, id);
  }
  // Any other extension is loaded as text.
  return make<TextLoader>(url, id);
}

}  // namespace

void LoaderGroup::addURL(const std::string& url, const std::string& id) {
  if (getLoaderByURL(url) == nullptr) addLoader(loaderFor(url, id).get());
}

void LoaderGroup::addLoader(LoaderBase* loader) {
  if (getLoaderById(loader->id()) != nullptr) return;
  loaders.emplace_back(share(loader));
  // During a run, the new item is taken up when a running one ends; otherwise it waits for load().
  pendingList.emplace_back(share(loader));
}

LoaderBase* LoaderGroup::getLoaderById(const std::string& id) const {
  const auto found = std::ranges::find(loaders, id, &LoaderBase::id);
  return found == loaders.end() ? nullptr : found->get();
}

LoaderBase* LoaderGroup::getLoaderByURL(const std::string& url) const {
  const auto found = std::ranges::find_if(loaders, [&](const Ref<LoaderBase>& loader) {
    const auto* item = dynamic_cast<const LoaderItemBase*>(loader.get());
    return item != nullptr && item->url() == url;
  });
  return found == loaders.end() ? nullptr : found->get();
}

void LoaderGroup::load() {
  if (_isLoading) throw IllegalOperationError("AssetsLoader is loading already.");
  _isLoading = true;
  doneCount = 0;
  // With nothing pending, this completes the group at once.
  checkNext();
}

void LoaderGroup::checkNext() {
  while (!pendingList.empty() && std::ssize(loadingList) < numConnections) {
    LoaderBase* next = loadingList.emplace_back(pendingList.front()).get();
    pendingList.pop_front();
    next->progressed.add({this, &LoaderGroup::onItemProgressed});
    next->completed.add(Signal::Listener(this, &LoaderGroup::onItemCompleted).retained());
    next->errored.add({this, &LoaderGroup::onItemErrored});
    // Comes last, since an item that finishes inside this call needs its listeners and its place
    // in loadingList.
    next->load();
  }
  // The exchange lets completed fire once per run, even if a nested checkNext got here first.
  if (loadingList.empty() && std::exchange(_isLoading, false)) completed.dispatch();
}

void LoaderGroup::onItemProgressed() {
  double done = doneCount;
  for (const auto& running : loadingList) done += running->progress();
  // With 4 done, 2 running at half and 4 pending, this reports 5 / 10.
  reportProgress(done / static_cast<double>(doneCount + std::ssize(loadingList) + std::ssize(pendingList)));
}

void LoaderGroup::finishItem(const Signal& signal, LoaderGroupSignal& outcome) {
  auto* item = signal.targetAs<LoaderBase>();
  item->progressed.remove({this, &LoaderGroup::onItemProgressed});
  item->completed.remove({this, &LoaderGroup::onItemCompleted});
  item->errored.remove({this, &LoaderGroup::onItemErrored});
  // The pointer stays valid, as loaders still holds the item.
  std::erase(loadingList, item);
  ++doneCount;
  outcome.dispatch(item);
  checkNext();
}

}  // namespace velmora
