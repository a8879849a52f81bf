#include "platform/host/Alerts.h"

#include <stdexcept>

#include <SDL.h>

namespace velmora {

// The box needs the video driver, which a start that failed early has not set up. Without a display the box cannot
// show either, and the message still reaches the terminal.
void SystemAlerts::show(const std::string& message) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora", message.c_str(), nullptr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void alertOnFailure(Alerts& alerts, const std::function<void()>& steps) {
  try {
    steps();
  } catch (const std::exception& error) {
    alerts.show(error.what());
    throw;
  }
}

}  // namespace velmora
