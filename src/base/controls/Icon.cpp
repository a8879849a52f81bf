/*
 * Keeps one bitmap for the icon's whole life and swaps its picture; each change of symbol or
 * limits ends in a new fit.
 */
#include "base/controls/Icon.h"

#include "base/common/AssetSymbol.h"
#include "base/utils/DisplayUtil.h"

namespace velmora {

Icon::Icon(std::string_view symbol, double maxWidth, double maxHeight, bool forceSize)
    : _maxWidth(maxWidth), _maxHeight(maxHeight), _forceSize(forceSize) {
  // An empty symbol equals the initial one, so this returns early and creates no bitmap.
  setSymbol(symbol);
}

void Icon::setSymbol(std::string_view symbol) {
  if (symbol == _symbol) return;
  _symbol = symbol;
  if (!_content) _content = addNew<Bitmap>();
  // Undoes the previous fit, which would otherwise carry over to the new picture.
  _content->setScale(1);
  _content->setPicture(symbol.empty() ? nullptr : AssetSymbol::getPicture(symbol).get());
  refit();
}

void Icon::setMaxWidth(double maxWidth) {
  _maxWidth = maxWidth;
  refit();
}

void Icon::setMaxHeight(double maxHeight) {
  _maxHeight = maxHeight;
  refit();
}

void Icon::setForceSize(bool forceSize) {
  _forceSize = forceSize;
  refit();
}

void Icon::refit() {
  if (_content && _maxWidth > 0) DisplayUtil::restrain(_content.get(), _maxWidth, _maxHeight, _forceSize);
}

}  // namespace velmora
