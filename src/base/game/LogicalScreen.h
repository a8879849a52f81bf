#pragma once

namespace velmora {

/// The size of the screen in the game's own units (`service<LogicalScreen>()`). The application sets it at start-up.
struct LogicalScreen {
  static constexpr bool MADE_ON_FIRST_USE = true;
  double width = 960;
  double height = 640;
};

}  // namespace velmora
