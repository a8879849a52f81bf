/*
 * Turns fixed design coordinates into positions for the device, using a single factor. Below 1 the
 * factor shrinks both the areas and their distances. Above 1 the areas keep their size and only
 * the horizontal distances grow.
 */
#include "ui/info/InfoPartLayout.h"

#include <algorithm>

#include "config/Config.h"
#include "ui/info/DesignArea.h"
#include "ui/info/FriendArea.h"
#include "ui/info/HomeValueArea.h"
#include "ui/info/InfoPart.h"
#include "ui/info/JobsArea.h"
#include "ui/info/LevelArea.h"
#include "ui/info/MailsArea.h"
#include "ui/info/MissionArea.h"
#include "ui/info/MoneyArea.h"
#include "ui/info/NewsArea.h"
#include "ui/info/OptionArea.h"
#include "ui/info/SocialLevelArea.h"
#include "ui/info/VIPArea.h"

namespace velmora {
namespace {

/// A shrunk area moves towards the nearer of the top and the bottom edge.
void place(DisplayObject* area, double x, double y) {
  const DeviceConfig& device = Config::DEVICE();
  const double scale = std::min(device.uiOffsetFactor(), 1.0);
  // With factor 0.8 on a screen 640 high, y = 20 is measured from the top and becomes 16, while y
  // = 522 is measured from the bottom and becomes 640 - 118 * 0.8 = 545.6.
  const double edge = 2 * y < device.height() ? 0 : device.height();
  area->setScale(scale);
  area->moveTo(x * device.uiOffsetFactor(), edge + (y - edge) * scale);
}

}  // namespace

void InfoPartLayoutAndroid::layout(InfoPart& part) const {
  place(part.missionArea.get(), 23, 20);
  place(part.levelArea.get(), 152, 25);
  place(part.moneyArea.get(), 366, 27);
  place(part.homeValueArea.get(), 774, 25);
  // The width is read before place() scales the area, so it is in design units, like the 934 for
  // the right edge.
  place(part.jobsArea.get(), 934 - part.jobsArea->width(), 112);
  place(part.mailsArea.get(), 876 - part.mailsArea->width() / 2, 250);
  place(part.newsArea.get(), 43, 156);
  place(part.vipArea.get(), 43, 224);
  place(part.friendsArea.get(), 25, 121);
  place(part.optionArea.get(), 23, 522);
  place(part.socialLevelArea.get(), 20, 492);
  place(part.designArea.get(), 706, 522);
}

// The area's scale times this factor is the device's factor: 0.8 * 1 for 0.8, and 1 * 1.25 for
// 1.25.
double InfoPartLayoutAndroid::innerOffsetFactor() { return std::max(Config::DEVICE().uiOffsetFactor(), 1.0); }

std::unique_ptr<InfoPartLayoutBase> InfoPartLayoutFactory::createLayout() {
  return std::make_unique<InfoPartLayoutAndroid>();
}

}  // namespace velmora
