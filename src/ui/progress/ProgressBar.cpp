/*
 * Shows progress by masking the front picture to a share of its own width: at 0.25, a front 200
 * wide shows its left 50.
 */
#include "ui/progress/ProgressBar.h"

#include "base/utils/DisplayUtil.h"
#include "ui/asset/Asset.h"

namespace velmora {

ProgressBar::ProgressBar(std::string_view backSymbol, std::string_view frontSymbol, double x, double y)
    : front(Asset::getBitmap(frontSymbol)) {
  addChild(Asset::getBitmap(backSymbol).get());
  DisplayUtil::add(front.get(), this, x, y);
  setProgress(0);
}

void ProgressBar::setProgress(double progress) {
  // Not-a-number fails the comparison and so becomes 0.
  _progress = progress > 0 ? std::min(progress, 1.0) : 0;
  front->setMask(Mask{{front->x(), front->y(), front->width() * _progress, front->height()}});
}

}  // namespace velmora
