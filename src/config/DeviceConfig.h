// The device as the game sees it: a stage 640 units high and as wide as the screen's proportions make it, one of two
// locales, and whether the native extensions exist.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

struct DeviceDescription {
  int screenWidth = 0;
  int screenHeight = 0;
  /// The system's language code, such as "en" or "zh-TW".
  std::string language;
  bool hasNativeExtensions = false;
};

class DeviceConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  static constexpr std::string_view DEFAULT_LOCALE = "en_US";
  static constexpr int ORIGIN_WIDTH = 960;
  static constexpr int ORIGIN_HEIGHT = 640;
  /// Without native extensions the screen counts as this size, whatever it is.
  static constexpr int DESKTOP_WIDTH = 800;
  static constexpr int DESKTOP_HEIGHT = 480;

  void initialize(const DeviceDescription& device);

  int width() const { return _width; }
  int height() const { return ORIGIN_HEIGHT; }
  /// Screen pixels per logical pixel.
  double scale() const { return _scale; }
  /// The factor by which the head-up display spreads its x positions.
  double uiOffsetFactor() const { return static_cast<double>(_width) / ORIGIN_WIDTH; }
  /// "en_US" or "zh_TW".
  const std::string& locale() const { return _locale; }
  bool hasNativeExtensions() const { return _hasNativeExtensions; }

 private:
  int _width = ORIGIN_WIDTH;
  double _scale = 1;
  std::string _locale{DEFAULT_LOCALE};
  bool _hasNativeExtensions = false;
};

}  // namespace velmora
