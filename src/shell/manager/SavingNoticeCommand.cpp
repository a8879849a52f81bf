#include "shell/manager/SavingNoticeCommand.h"

#include <cerrno>

#include "base/lang/Lang.h"
#include "shell/Game.h"
#include "shell/manager/GameDataManager.h"
#include "ui/popup/MessagePopup.h"

namespace velmora {
namespace {

/// The word for the reason of a failed write.
const char* wordFor(const std::error_code& problem) {
  if (!problem) return "save_resumed";
  switch (problem.value()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "save_error_full";
    case EROFS:
    case EACCES:
    case EPERM:
      return "save_error_locked";
    default:
      return "save_error_other";
  }
}

// On the stack, so that a guide's step that is open stays open beneath it, and is not closed as by an interruption.
void showNotice(const char* word) {
  Game::popupManager().addToStack(
      make<MessagePopup>(Lang::getWord("popup", word),
                         MessageOptions{.hasCancel = false, .width = SavingNoticeCommand::WIDTH})
          .get());
}

}  // namespace

void SavingNoticeCommand::execute() { showNotice(wordFor(gameData->savingProblem())); }

void SaveRecoveryNoticeCommand::execute() {
  switch (gameData->recovery()) {
    case StoreRecovery::NONE:
      return;
    case StoreRecovery::EARLIER_BROUGHT_BACK:
      return showNotice("save_restored");
    case StoreRecovery::BOTH_DAMAGED:
      return showNotice("save_both_damaged");
  }
}

}  // namespace velmora
