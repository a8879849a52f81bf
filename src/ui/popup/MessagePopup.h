// The small message box. Its button fires `confirmed` and closes it; its cross only closes it.
//
//   Game::popupManager().popup(make<MessagePopup>(text, MessageOptions{.hasCancel = false, .width = 550}));
#pragma once

#include "platform/display/TextField.h"
#include "ui/popup/NormalPopup.h"

namespace velmora {

class GameTextField;

struct MessageOptions {
  /// The confirm button's label; by default the word for OK.
  std::string button;
  /// Whether it has the cross.
  bool hasCancel = true;
  bool hasConfirm = true;
  int width = 300;
  /// The box grows for a message that would run over its panel.
  int height = 180;
  TextAlign textAlign = TextAlign::CENTER;
};

class MessagePopup : public NormalPopup {
 public:
  static constexpr int BUTTON_BOTTOM = 13;
  static constexpr int PADDING = 15;

  /// The message is markup.
  explicit MessagePopup(std::string message, MessageOptions options = {});

 protected:
  /// The frame's steps, then `createButtons` and `createMessage`.
  void build() override;
  void createBG() override;
  virtual void createButtons();
  virtual void createMessage();
  /// Another layout for `createMessage`: in the middle of the panel, in a box of the given width.
  void centerMessage(double width);

  virtual void confirmButton_clickHandler();

  std::string message;
  Ref<LabelButton> confirmButton;
  Ref<GameTextField> messageField;

 private:
  Ref<GameTextField> wrapMessage(double width) const;
  void growForMessage();

  MessageOptions options;
};

}  // namespace velmora
