// The yellow boxes in which the guides speak. A Next button closes its box at the press.
#pragma once

#include "ui/popup/AbstractPopup.h"
#include "ui/popup/PopupBG.h"

namespace velmora {

class GameTextField;

class GuidePopupBase : public AbstractPopup {
 public:
  bool waitsForItsButton() const override { return hasNextButton; }

 protected:
  void addNextButton(Point bottomRight);

 private:
  bool hasNextButton = false;
};

/// As high as its text. Without a button, only its guide closes it.
class TextGuidePopup final : public GuidePopupBase {
 public:
  static constexpr int WIDTH = 680;
  static constexpr int PADDING = 35;
  static constexpr int PADDING_BOTTOM = 55;

  explicit TextGuidePopup(const std::string& text, bool withButton = true, bool onTop = false);

  /// Puts the picture right after the text's last word.
  void addIcon(DisplayObject* icon);

 private:
  void addTo(Sprite* container) override;

  Ref<GameTextField> field;
  bool onTop;
};

class NPCGuidePopupBg final : public AbstractPopupBG {
 public:
  static constexpr int WIDTH = 680;
  static constexpr int HEIGHT = 380;
  static constexpr int FRONT_WIDTH = 465;
  static constexpr int FRONT_HEIGHT = 245;

  NPCGuidePopupBg();
};

/// With the portrait of the guide character.
class NPCGuidePopup final : public GuidePopupBase {
 public:
  explicit NPCGuidePopup(const std::string& text);
};

}  // namespace velmora
