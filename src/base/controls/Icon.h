// Shows one picture of the bundles by its symbol, optionally shrunk into a box.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace velmora {

class Icon : public Sprite {
 public:
  /// A `maxWidth` of 0 or less means no fitting, and a `maxHeight` of -1 a square box. `forceSize` also enlarges.
  explicit Icon(std::string_view symbol = {}, double maxWidth = -1, double maxHeight = -1, bool forceSize = false);

  /// Null until the first symbol.
  Bitmap* content() const { return _content.get(); }

  /// Only a new symbol starts again from the picture's natural size.
  const std::string& symbol() const { return _symbol; }
  void setSymbol(std::string_view symbol);

  double maxWidth() const { return _maxWidth; }
  void setMaxWidth(double maxWidth);
  double maxHeight() const { return _maxHeight; }
  void setMaxHeight(double maxHeight);
  bool forceSize() const { return _forceSize; }
  void setForceSize(bool forceSize);

 private:
  void refit();

  Ref<Bitmap> _content;
  double _maxWidth;
  double _maxHeight;
  bool _forceSize;
  std::string _symbol;
};

}  // namespace velmora
