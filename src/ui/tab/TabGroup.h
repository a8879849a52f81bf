// Keeps at most one of a row of tabs selected, and selects the one that is pressed.
#pragma once

#include "base/layout/LayoutGroupBase.h"
#include "base/signals/Signal.h"
#include "ui/button/ButtonBase.h"

namespace velmora {

class ITabButton : public ButtonBase {
 public:
  virtual void setSelected(bool selected) = 0;
};

class TabGroupChangedSignal final : public SignalOf<TabGroupChangedSignal> {
 public:
  using SignalOf::SignalOf;

  void dispatch(int currentIndex, int prevIndex) {
    _currentIndex = currentIndex;
    _prevIndex = prevIndex;
    callListeners();
  }

  int currentIndex() const { return _currentIndex; }
  /// -1 when no tab was selected.
  int prevIndex() const { return _prevIndex; }

 private:
  int _currentIndex = -1;
  int _prevIndex = -1;
};

class TabGroup final : public Object {
 public:
  /// The layout group, created by `make`, places the tabs in its container.
  explicit TabGroup(const Ref<LayoutGroupBase>& layoutGroup);

  TabGroupChangedSignal changed{this};

  /// Tabs are placed by the next `layout`.
  void addTab(ITabButton* tab);
  void layout() { layoutGroup->layout(); }
  /// Empties the container too, and tells nobody.
  void clear();

  /// Null when there is none.
  ITabButton* getTab(int index) const;
  /// -1 when none is selected.
  int selectedIndex() const { return _selectedIndex; }
  /// Throws for an index that names no tab.
  void selectByIndex(int index);
  void selectedByTabButton(const ITabButton* tab);

 private:
  void onPress(const PointerEvent& event) { selectedByTabButton(event.targetAs<ITabButton>()); }

  Ref<LayoutGroupBase> layoutGroup;
  std::vector<Ref<ITabButton>> tabs;
  int _selectedIndex = -1;
};

}  // namespace velmora
