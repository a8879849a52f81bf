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

}  // namespace

void SavingNoticeCommand::execute() {
  Game::popupManager().popup(make<MessagePopup>(Lang::getWord("popup", wordFor(gameData->savingProblem())),
                                                MessageOptions{.hasCancel = false, .width = WIDTH})
                                 .get());
}

}  // namespace velmora
