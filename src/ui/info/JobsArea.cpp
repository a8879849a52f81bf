/*
 * Shows the state of a job around one button. The countdown hangs below it and the badge sits in
 * its top right corner, and both start hidden.
 */
#include "ui/info/JobsArea.h"

#include "base/controls/SoundManager.h"
#include "base/utils/DateFormatter.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/asset/Asset.h"
#include "ui/asset/SoundName.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double COUNTDOWN_GAP = 10;

}  // namespace

JobsArea::JobsArea()
    : button(addNew<AssetButton>("JobButton")),
      countDown(GameTextField::createFitted("", Config::STYLE().collectionField(), button->width())),
      doneBadge(Asset::getBitmap("NoticeIcon")) {
  DisplayUtil::addTogether(countDown.get(), button.get(), 0, COUNTDOWN_GAP, Aligns::TOP, Aligns::BOTTOM);
  DisplayUtil::addTogether(doneBadge.get(), button.get(), 0, 0, Aligns::TOP_RIGHT, Aligns::TOP_RIGHT);
  doneBadge->setName("NoticeIcon");
  countDown->setVisible(false);
  idle();
}

// Leaves the badge alone: when a new job follows a finished one, idle() has to be called as well.
void JobsArea::setCountDown(int seconds) {
  countDown->setText(DateFormatter::formatCountDown(seconds));
  countDown->setVisible(true);
}

void JobsArea::jobComplete() {
  doneBadge->setVisible(true);
  countDown->setVisible(false);
  SoundManager::getInstance().playSound(SoundName::JOB_COMPLETE);
}

}  // namespace velmora
