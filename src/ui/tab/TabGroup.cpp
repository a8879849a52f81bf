/*
 * Turns a press inside the layout group's container into a selection: the pressed tab is looked
 * up, the previous one is deselected, the new one selected, and `changed` tells its listeners
 * last.
 */
#include "ui/tab/TabGroup.h"

#include <stdexcept>

#include "base/utils/ArrayUtil.h"

namespace velmora {

TabGroup::TabGroup(const Ref<LayoutGroupBase>& layoutGroup) : layoutGroup(layoutGroup) {
  layoutGroup->container()->addEventListener(PointerEvent::PRESS, {this, &TabGroup::onPress});
}

void TabGroup::addTab(ITabButton* tab) {
  ArrayUtil::add(share(tab), tabs);
  layoutGroup->add(tab);
}

void TabGroup::clear() {
  tabs.clear();
  _selectedIndex = -1;
  layoutGroup->container()->removeChildren();
  layoutGroup->removeAll();
}

ITabButton* TabGroup::getTab(int index) const {
  return index >= 0 && index < std::ssize(tabs) ? tabs[static_cast<std::size_t>(index)].get() : nullptr;
}

void TabGroup::selectByIndex(int index) {
  ITabButton* tab = getTab(index);
  if (tab == nullptr) throw std::out_of_range("Invalid Index");
  // Stored before any call goes out, so a tab or listener that reads the selected index already
  // gets the new one.
  const int prevIndex = std::exchange(_selectedIndex, index);
  if (prevIndex == index) return;
  // With no earlier selection `prevIndex` is -1, for which `getTab` gives null.
  if (ITabButton* previous = getTab(prevIndex)) previous->setSelected(false);
  tab->setSelected(true);
  changed.dispatch(index, prevIndex);
}

void TabGroup::selectedByTabButton(const ITabButton* tab) {
  const auto found = std::find(tabs.begin(), tabs.end(), tab);
  if (found != tabs.end()) selectByIndex(static_cast<int>(found - tabs.begin()));
}

}  // namespace velmora
