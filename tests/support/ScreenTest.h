// The fixture of `./run screens`: each test runs once for each language and saves its pictures as
// `<name>-<locale>.png`.
//
//   struct JobScreens : ScreenTest {};
//   INSTANTIATE_TEST_SUITE_P(, JobScreens, ScreenTest::LOCALES);
//   TEST_P(JobScreens, Jobs) { play(); show(make<JobsPopup>()); shoot("jobs"); }
#pragma once

#include "support/HouseDriver.h"

namespace velmora {

struct ScreenTest : testing::TestWithParam<const char*>, HouseDriver {
  static inline const auto LOCALES = testing::Values("en_US", "zh_TW");

  ScreenTest() { options.locale = GetParam(); }

  /// Opens the popup in place of whatever is open.
  void show(PopupBase* popup) {
    act([popup] { Game::popupManager().popup(popup); });
  }

  /// Lets popups finish opening first.
  void shoot(const std::string& name) {
    settle();
    saveScreenshot(name + "-" + options.locale);
  }
};

}  // namespace velmora
