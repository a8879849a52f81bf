#include "platform/host/Alerts.h"

#include <stdexcept>

#include <SDL.h>

namespace velmora {

// The box needs the video driver, which a start that failed early has not set up. Without a display the box cannot
// show either, and the message still reaches the terminal. SDL would turn SIGINT and SIGTERM into quit events, which
// the box never reads; a start that only tells of its failure leaves the signals as they were, so that either ends it.
void SystemAlerts::show(const std::string& message) {
  const bool early = SDL_WasInit(SDL_INIT_VIDEO) == 0;
  if (early) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora", message.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  if (early) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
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
