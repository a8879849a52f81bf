// The sheet under the popup on top. Seen or not, it covers the screen and catches all pointer input.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class IPopupMasker : public Sprite {
 public:
  virtual bool isDisplaying() const = 0;
  /// An index below 0 means on top.
  virtual void display(Sprite* container, bool visible = true, int index = -1) = 0;
  /// These two do nothing unless it is displaying.
  virtual void switchTo(int index, bool visible = true) = 0;
  virtual void remove() = 0;
};

class ColorPopupMasker final : public IPopupMasker {
 public:
  explicit ColorPopupMasker(Rgb color = 0, double alpha = 0.5);

  bool isDisplaying() const override { return parent() != nullptr; }
  void display(Sprite* container, bool visible = true, int index = -1) override;
  void switchTo(int index, bool visible = true) override;
  void remove() override { removeFromParent(); }
};

}  // namespace velmora
