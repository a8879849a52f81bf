#include "config/DeviceConfig.h"

#include "base/game/LogicalScreen.h"
#include "platform/core/Runtime.h"

namespace velmora {

void DeviceConfig::initialize(const DeviceDescription& device) {
  _hasNativeExtensions = device.hasNativeExtensions;
  const int screenWidth = _hasNativeExtensions ? device.screenWidth : DESKTOP_WIDTH;
  const int screenHeight = _hasNativeExtensions ? device.screenHeight : DESKTOP_HEIGHT;
  _width = screenWidth * ORIGIN_HEIGHT / screenHeight;
  _scale = static_cast<double>(screenHeight) / ORIGIN_HEIGHT;
  _locale = device.language == "zh-TW" ? "zh_TW" : DEFAULT_LOCALE;
  // Not cut to a whole number, or masks would leave the screen's last column bare.
  service<LogicalScreen>() = {.width = screenWidth / _scale, .height = ORIGIN_HEIGHT};
}

}  // namespace velmora
