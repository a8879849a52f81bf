// A text over a row of prizes, in a frame that fits them. Its owner gives the confirm button an action.
#pragma once

#include <span>

#include "social/mails/MailsModel.h"
#include "ui/popup/AbstractPopup.h"

namespace velmora {

class LabelButton;

class ShowItemPopup : public AbstractPopup {
 public:
  /// Of the prize row.
  static constexpr int WIDTH = 566;

  /// The text is markup.
  ShowItemPopup(const std::string& text, std::span<const MailPrize> prizes, bool hasCloseButton = false);

  LabelButton* confirmButton() const;

 private:
  Ref<LabelButton> _confirmButton;
};

}  // namespace velmora
