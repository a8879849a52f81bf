/*
 * Starts the game in a window and turns the outcome into an exit code. The launch options decide
 * whether a listener on the stage also prints a line once the house is on screen, which lets
 * another process wait for that moment.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/host/WindowHost.h"
#include "shell/app/GameView.h"
#include "shell/app/Velmora.h"

namespace {

// Searches the display tree depth first, the object itself included. An object that is not a
// Sprite has no children to look through and ends its branch.
bool holdsGameView(const velmora::DisplayObject& object) {
  if (dynamic_cast<const velmora::GameView*>(&object) != nullptr) return true;
  const auto* sprite = dynamic_cast<const velmora::Sprite*>(&object);
  return sprite != nullptr &&
         std::ranges::any_of(sprite->children(), [](const auto& child) { return holdsGameView(*child); });
}

// The frame that shows the house is presented right after the frame in which it came; the line follows on the next.
void announcePlayable() {
  // With the view first found in frame 5, shown turns true there and the line is printed in frame
  // 6. Testing shown before renewing it is what makes this gap of one frame.
  auto& stage = velmora::service<velmora::Stage>();
  stage.addEventListener(velmora::Event::ENTER_FRAME,
                         {velmora::UNOWNED, [&stage, shown = false, told = false]() mutable {
                            if (told) return;
                            if (shown) {
                              fmt::print("playable\n");
                              // Output to a pipe is usually held in a buffer, so without the flush
                              // a waiting reader might not see the line until much later.
                              std::fflush(stdout);
                              told = true;
                            }
                            shown = holdsGameView(stage);
                          }});
}

}  // namespace

int main(int argc, char** argv) {
  try {
    auto options = velmora::LaunchOptions::parse(argc, argv);
    // No options and no exception means that there is nothing to run, which counts as success.
    if (!options) return EXIT_SUCCESS;
    // The environment takes precedence over a secret from the command line; an unset variable
    // leaves the parsed one.
    if (const char* secret = std::getenv("VELMORA_SECRET")) options->secret = secret;
    velmora::runInWindow(*options, [&] {
      velmora::Velmora::start();
      if (options->announcePlayable) announcePlayable();
    });
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmora: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
