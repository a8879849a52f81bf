// The list behind every kind of listener: event dispatchers, signals and the message bus.
//
// A delivery walks the entries that the list had when it began, whatever its listeners add or remove. The entries are
// shared with running deliveries and copied only when they change under one, so that a delivery itself copies nothing.
// Each user keeps its own rules on top: order, priorities, once-listeners.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace velmora {

template <class Entry>
class ListenerList {
 public:
  bool empty() const { return !entries || entries->empty(); }

  /// Calls `visit` for each entry that the list has now, until it returns false.
  template <class Visit>
  void deliver(Visit visit) const {
    if (!entries) return;
    const std::shared_ptr<const std::vector<Entry>> walked = entries;
    for (const Entry& entry : *walked) {
      if (!visit(entry)) return;
    }
  }

  /// Whether `entry`, seen by a delivery, is still the very entry of the list, which nothing has changed since.
  bool holds(const Entry& entry) const {
    if (!entries) return false;
    const std::less<const Entry*> before;
    return !before(&entry, entries->data()) && before(&entry, entries->data() + entries->size());
  }

  template <class Predicate>
  const Entry* find(Predicate predicate) const {
    if (!entries) return nullptr;
    const auto found = std::ranges::find_if(*entries, predicate);
    return found == entries->end() ? nullptr : &*found;
  }

  template <class Predicate>
  bool anyOf(Predicate predicate) const {
    return find(predicate) != nullptr;
  }

  template <class Predicate>
  std::size_t countIf(Predicate predicate) const {
    return entries ? static_cast<std::size_t>(std::ranges::count_if(*entries, predicate)) : 0;
  }

  template <class Predicate>
  void eraseIf(Predicate predicate) {
    if (anyOf(predicate)) std::erase_if(editable(), predicate);
  }

  /// Inserts before the first entry for which `before` is true, or at the end.
  template <class Predicate>
  const Entry& insertBefore(Predicate before, Entry entry) {
    auto& list = editable();
    return *list.insert(std::ranges::find_if(list, before), std::move(entry));
  }
  const Entry& append(Entry entry) { return editable().emplace_back(std::move(entry)); }

  void clear() { entries.reset(); }

 private:
  std::vector<Entry>& editable() {
    if (entries.use_count() != 1) {
      entries = std::make_shared<std::vector<Entry>>(entries ? *entries : std::vector<Entry>());
    }
    return *entries;
  }

  std::shared_ptr<std::vector<Entry>> entries;
};

}  // namespace velmora
