#include "shell/manager/SavingNoticeCommand.h"

#include <cerrno>

#include "base/lang/Lang.h"
#include "platform/core/Runtime.h"
#include "shell/Game.h"
#include "shell/manager/GameDataManager.h"
#include "ui/popup/MessagePopup.h"

namespace velmora {
namespace {

/// The notice about saving that is on screen: a newer one takes its place, so that none that is no longer true stays
/// beneath.
struct ShownSavingNotice {
  static constexpr bool MADE_ON_FIRST_USE = true;
  Weak<MessagePopup> popup;
};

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

// On the stack, so that a guide's step that is open stays open beneath it, and is not closed as by an interruption; and
// over a guide's text too, since the player must know at once that the game is not kept.
Ref<MessagePopup> showNotice(const char* word) {
  auto notice = make<MessagePopup>(Lang::getWord("popup", word),
                                   MessageOptions{.hasCancel = false, .width = SavingNoticeCommand::WIDTH});
  Game::popupManager().addToStack(notice.get(), {.urgent = true});
  return notice;
}

}  // namespace

void SavingNoticeCommand::execute() {
  auto& shown = service<ShownSavingNotice>().popup;
  if (shown && !shown->isClosed()) shown->close();
  shown = showNotice(wordFor(gameData->savingProblem())).get();
}

void SaveRecoveryNoticeCommand::execute() {
  switch (gameData->recovery()) {
    case StoreRecovery::NONE:
      return;
    case StoreRecovery::READ_WITH_REPAIRS:
      showNotice("save_repaired");
      return;
    case StoreRecovery::EARLIER_BROUGHT_BACK:
      showNotice("save_restored");
      return;
    case StoreRecovery::NONE_USABLE:
      showNotice("save_unusable");
      return;
  }
}

void ArrivalNoticeCommand::execute() {
  switch (gameData->arrival()) {
    case GameDataManager::Arrival::NONE:
      return;
    case GameDataManager::Arrival::READ_WITH_REPAIRS:
      showNotice("server_data_repaired");
      return;
    case GameDataManager::Arrival::REFUSED:
      showNotice("server_data_refused");
      return;
  }
}

}  // namespace velmora
