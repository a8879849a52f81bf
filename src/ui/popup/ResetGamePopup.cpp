/*
 * Sets up a left-aligned message box, 500 wide, with a confirm button and no cross.
 */
#include "ui/popup/ResetGamePopup.h"

#include "base/lang/Lang.h"

namespace velmora {

ResetGamePopup::ResetGamePopup()
    : MessagePopup(Lang::getWord("popup", "game_data_error"),
                   {.hasCancel = false, .width = 500, .height = 200, .textAlign = TextAlign::LEFT}) {}

}  // namespace velmora
