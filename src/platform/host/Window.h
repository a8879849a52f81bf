// The SDL window: it shows the frames of the stage and reports the player's input to it.
#pragma once

#include <memory>

#include <SDL.h>

#include "platform/display/Renderer.h"
#include "platform/host/LaunchOptions.h"

namespace velmora {

class Window {
 public:
  /// Throws when there is no display.
  explicit Window(const LaunchOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SystemInfo describeSystem(const LaunchOptions& options) const;
  void handle(const SDL_Event& event, Stage& stage);
  /// Shows what has changed, and brings the cursor and the input method up to date.
  void present(Stage& stage);
  /// Must come before the end of the stage.
  void forgetStage() { renderer.reset(); }

 private:
  struct Library {
    Library();
    ~Library() { SDL_Quit(); }
  };
  using Cursor = std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)>;

  void handleWindowEvent(const SDL_WindowEvent& event, Stage& stage);
  void handleFinger(const SDL_TouchFingerEvent& event, Stage& stage);
  void handleKey(const SDL_KeyboardEvent& event, Stage& stage);
  Point toStage(double x, double y) const { return renderer ? renderer->toStage({x, y}) : Point{x, y}; }
  void followFocus(const Stage& stage);

  Library library;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  Cursor hand;
  std::unique_ptr<Renderer> renderer;
  double fingerSpan = 0;
  bool exposed = false;
  bool showsHand = false;
};

/// Puts the areas of the frame into the window's pixels and has them shown.
void showAreas(SDL_Window& window, SDL_Surface& surface, const Picture& frame, const std::vector<PixelRect>& areas);

}  // namespace velmora
