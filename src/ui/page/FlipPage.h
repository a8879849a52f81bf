// A strip of cells behind a window, moved by its two arrows or by dragging and flinging. To show other data, make a new
// one.
//
//   addChild(FlipPage::create<GiftPageCell>(gifts, {.pageWidth = 600}));
#pragma once

#include <cstdint>
#include <vector>

#include "ui/button/ButtonBase.h"

namespace velmora {

class AssetButton;
class SwipeScroller;

/// A cell tells the page's owner of a tap through a bubbling event of its own.
class PageCellBase : public ButtonBase {
 public:
  /// A tap, as opposed to the end of a drag.
  virtual void onClick() {}
};

struct FlipPageOptions {
  int pageWidth = 680;
  /// Where the strip begins. The arrows stand at the page's top corners.
  int startX = 10;
  int startY = 10;
  int gap = 10;
};

class FlipPage final : public Sprite {
 public:
  /// Makes a Cell for each element of the data, and hands the element to the cell's `reset`.
  template <std::derived_from<PageCellBase> Cell>
  static Ref<FlipPage> create(auto&& data, FlipPageOptions options = {}) {
    std::vector<Ref<PageCellBase>> cells;
    for (auto&& element : data) {
      const auto cell = make<Cell>();
      cell->reset(element);
      cells.emplace_back(cell);
    }
    return make<FlipPage>(cells, options);
  }

  explicit FlipPage(const std::vector<Ref<PageCellBase>>& cells, FlipPageOptions options = {});

 private:
  void createRow(const std::vector<Ref<PageCellBase>>& cells, const FlipPageOptions& options);
  void createArrows(int pageWidth);
  void updateArrows();
  void onMoved();
  void step(double delta);
  void onTap(DisplayObject* target);

  Ref<Sprite> row;
  Ref<SwipeScroller> scroller;
  Ref<AssetButton> previousArrow;
  Ref<AssetButton> nextArrow;
  int maskWidth;
  /// From one cell to the next.
  int pitch = 1;
  double windowX;
};

}  // namespace velmora
