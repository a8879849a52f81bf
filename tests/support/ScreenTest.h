// The fixture of `./run screens`: each test runs once for each language and saves its pictures as
// `<name>-<locale>.png`. The screens a new player meets first run at the smallest and the usual screen size as well,
// and save theirs as `<name>-<width>x<height>-<locale>.png`.
//
//   struct JobScreens : ScreenTest {};
//   INSTANTIATE_TEST_SUITE_P(, JobScreens, ScreenTest::LOCALES, ScreenTest::nameOf);
//   TEST_P(JobScreens, Jobs) { play(); show(make<JobsPopup>().get()); shoot("jobs"); }
#pragma once

#include <optional>
#include <string>

#include <fmt/format.h>

#include "support/HouseDriver.h"

namespace velmora {

struct ScreenSize {
  int width;
  int height;
};

/// A language, and the screen's size when the test runs at more than one.
struct ScreenCase {
  const char* locale;
  std::optional<ScreenSize> size;
};

template <class DriverType>
struct ScreenTestOf : testing::TestWithParam<ScreenCase>, DriverType {
  static inline const auto LOCALES = testing::Values(ScreenCase{"en_US"}, ScreenCase{"zh_TW"});
  static constexpr ScreenSize SMALLEST{800, 480};
  static constexpr ScreenSize USUAL{1280, 720};
  static inline const auto LOCALES_AT_BOTH_SIZES =
      testing::Values(ScreenCase{"en_US", USUAL}, ScreenCase{"en_US", SMALLEST}, ScreenCase{"zh_TW", USUAL},
                      ScreenCase{"zh_TW", SMALLEST});

  static std::string nameOf(const testing::TestParamInfo<ScreenCase>& info) {
    const ScreenCase& screen = info.param;
    return screen.size ? fmt::format("{}_{}x{}", screen.locale, screen.size->width, screen.size->height)
                       : std::string(screen.locale);
  }

  ScreenTestOf() {
    const ScreenCase& screen = this->GetParam();
    this->options.locale = screen.locale;
    if (screen.size) {
      this->options.width = screen.size->width;
      this->options.height = screen.size->height;
    }
  }

  /// Opens the popup in place of whatever is open.
  void show(PopupBase* popup) {
    this->act([popup] { Game::popupManager().popup(popup); });
  }

  /// Lets popups finish opening first.
  void shoot(const std::string& name) {
    this->settle();
    snap(name);
  }

  /// Saves the frame as it is, mid-way through whatever moves.
  void snap(const std::string& name) {
    const std::optional<ScreenSize>& size = this->GetParam().size;
    this->saveScreenshot(size ? fmt::format("{}-{}x{}-{}", name, size->width, size->height, this->options.locale)
                              : fmt::format("{}-{}", name, this->options.locale));
  }
};

using ScreenTest = ScreenTestOf<HouseDriver>;

}  // namespace velmora
