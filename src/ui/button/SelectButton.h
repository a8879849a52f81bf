// An icon that shows its "_press" picture while it is selected.
#pragma once

#include "base/common/ISelected.h"
#include "platform/display/Bitmap.h"
#include "ui/button/ButtonBase.h"

namespace velmora {

class SelectButton : public ButtonBase, public ISelected {
 public:
  /// The button is named after the symbol.
  explicit SelectButton(std::string_view iconSymbol);

  bool selected() const override { return _selected; }
  void setSelected(bool selected) override;
  /// Switches input, and changes no look.
  bool enable() const { return inputEnabled(); }
  void setEnable(bool enable) { setInputEnabled(enable); }

  /// Shows the new icon unselected, whatever `selected` says.
  void changeIcon(std::string_view iconSymbol);

 private:
  Ref<Bitmap> bitmap;
  Ref<Picture> normalPicture;
  Ref<Picture> selectedPicture;
  bool _selected = false;
};

}  // namespace velmora
