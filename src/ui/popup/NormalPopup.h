// The framed popup. With a title it has a title band and a close button; without one, neither.
//
// The frame is built by `make`, right after the constructor. So a derived popup only stores its arguments in its
// constructor, and builds its content in `createContent`.
#pragma once

#include "ui/popup/AbstractPopup.h"
#include "ui/popup/PopupBG.h"

namespace velmora {

class AssetButton;
class LabelButton;

class NormalPopup : public AbstractPopup {
 public:
  using ClickHandler = Callback<PointerEvent&>;

  NormalPopup(int width, int height, std::string title = {});

  /// Adds a row of one or two buttons below the panel; only the first call counts. The handlers decide about closing.
  void setButtonMode(const std::string& okLabel, const ClickHandler& okHandler = {},
                     const std::string& cancelLabel = {}, const ClickHandler& cancelHandler = {});

  void removeAllListeners() override;

 protected:
  void onCreated() override { build(); }

  /// Runs the steps below in their order; those of the title band only for a popup with a title.
  virtual void build();
  virtual void createBG();
  virtual void createContentContainer();
  virtual void createText();
  virtual void createCloseButton();
  virtual void createContent() {}

  virtual void closeButton_clickHandler() { close(); }

  std::string popupTitle;
  int popupTitleHeight;
  Ref<AbstractPopupBG> backGround;
  /// Empty, at the front panel's corner.
  Ref<Sprite> contentContainer;
  /// The front panel's size when the container was made.
  int contentWidth = 0;
  int contentHeight = 0;
  Ref<Bitmap> titleBM;
  Ref<AssetButton> closeButton;
  Ref<Sprite> buttonsContainer;
  Ref<LabelButton> okButton;
  Ref<LabelButton> cancelButton;
};

}  // namespace velmora
