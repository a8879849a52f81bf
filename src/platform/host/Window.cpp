/*
 * Turns SDL events into calls on a Stage and puts the stage's rendered frames into the window's
 * surface. Events enter through handle, which converts positions with toStage and hands fingers,
 * keys and window events to helpers. present renders, copies the changed areas, then settles the
 * cursor and text input. The two paths meet in the renderer, which present creates and input uses
 * for coordinates, and in the exposed flag, which window events set and the next present consumes.
 */
#include "platform/host/Window.h"

#include <fmt/format.h>

#include "platform/display/Raster.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace velmora {
namespace {

[[noreturn]] void throwNoDisplay(const char* reason) {
  throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

Key toKey(SDL_Keycode code) {
  // SDL numbers letter keys by their lower-case characters, Key by upper case: SDLK_c is 99, and
  // 99 - 97 + 65 gives 67, 'C'. Digits keep their code; keypad digits fall through to OTHER.
  if (code >= SDLK_a && code <= SDLK_z) return Key{code - SDLK_a + 'A'};
  if (code >= SDLK_0 && code <= SDLK_9) return Key{code};
  switch (code) {
    case SDLK_BACKSPACE:
      return Key::BACKSPACE;
    case SDLK_TAB:
      return Key::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::ENTER;
    case SDLK_ESCAPE:
      return Key::ESCAPE;
    case SDLK_SPACE:
      return Key::SPACE;
    case SDLK_END:
      return Key::END;
    case SDLK_HOME:
      return Key::HOME;
    case SDLK_LEFT:
      return Key::LEFT;
    case SDLK_UP:
      return Key::UP;
    case SDLK_RIGHT:
      return Key::RIGHT;
    case SDLK_DOWN:
      return Key::DOWN;
    case SDLK_DELETE:
      return Key::DELETE;
    default:
      return Key::OTHER;
  }
}

Orientation toOrientation(int orientation) {
  switch (orientation) {
    case SDL_ORIENTATION_LANDSCAPE:
      return Orientation::ROTATED_RIGHT;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
      return Orientation::ROTATED_LEFT;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
      return Orientation::UPSIDE_DOWN;
    default:
      return Orientation::DEFAULT;
  }
}

std::string systemLocale() {
  // SDL returns all preferred locales in one allocation, so one SDL_free releases them. Only the
  // first is used; a language "de" without a country gives "de_".
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), &SDL_free);
  if (!first || first->language == nullptr) return {};
  return fmt::format("{}_{}", first->language, first->country != nullptr ? first->country : "");
}

}  // namespace

Window::Library::Library() {
  // The frame is finished when SDL gets it; without a graphics card, OpenGL would only slow its way to the screen.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_getenv("DISPLAY") != nullptr ? "0" : "1");
  // The click that gives the window focus also reaches the stage, instead of being swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throwNoDisplay(SDL_GetError());
  // Lacking a display, SDL falls back to drawing for nobody.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named in SDL_VIDEODRIVER was chosen on purpose, so it is accepted even if it shows
  // nothing.
  if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    // When a constructor throws, its destructor does not run, so SDL has to be shut down here.
    SDL_Quit();
    throwNoDisplay("there is no display");
  }
}

// The order of the members matters: library comes first, so SDL is running before the window and
// cursor are made and quits only after both are freed.
Window::Window(const LaunchOptions& options)
    : window(SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                              SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)),
             &SDL_DestroyWindow),
      hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), &SDL_FreeCursor) {
  if (!window) throwNoDisplay(SDL_GetError());
  // SDL can start with text input switched on; it stays off until followFocus finds a focused
  // field.
  SDL_StopTextInput();
}

SystemInfo Window::describeSystem(const LaunchOptions& options) const {
  SDL_Rect size{};
  SDL_GetWindowSize(window.get(), &size.w, &size.h);
  if (options.fullscreen) SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window.get()), &size);
  return SystemInfo::describe(options, size.w, size.h, systemLocale());
}

void Window::handle(const SDL_Event& event, Stage& stage) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return stage.movePointer(toStage(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) stage.pressPointer(toStage(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) stage.releasePointer(toStage(event.button.x, event.button.y));
      return;
    case SDL_MOUSEWHEEL:
      // The wheel acts where the stage last saw the pointer, and purely horizontal turns are
      // dropped.
      if (event.wheel.y != 0) stage.turnWheel(stage.pointerPosition(), event.wheel.y);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return handleFinger(event.tfinger, stage);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return handleKey(event.key, stage);
    case SDL_TEXTINPUT:
      // SDL sends typed text only while text input is active, which followFocus controls.
      return stage.typeText(event.text.text);
    case SDL_TEXTEDITING:
      return stage.composeText(event.edit.text);
    case SDL_APP_WILLENTERBACKGROUND:
      return stage.setActive(false);
    case SDL_APP_DIDENTERFOREGROUND:
      return stage.setActive(true);
    case SDL_WINDOWEVENT:
      return handleWindowEvent(event.window, stage);
    case SDL_DISPLAYEVENT:
      if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION)
        stage.requestOrientation(toOrientation(event.display.data1));
      return;
    default:
      return;
  }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event, Stage& stage) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return stage.setActive(false);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return stage.setActive(true);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The stage itself may have no changes to draw, so the flag makes the next present show the
      // whole frame.
      exposed = true;
      return;
    default:
      return;
  }
}

// SDL reports the first finger as the mouse; only a pair is of interest here.
void Window::handleFinger(const SDL_TouchFingerEvent& event, Stage& stage) {
  // Clearing the span first means that a lifted finger, or any number of fingers but two, ends the
  // pinch; the next pair starts measuring afresh.
  const double previousSpan = std::exchange(fingerSpan, 0);
  if (event.type == SDL_FINGERUP || SDL_GetNumTouchFingers(event.touchId) != 2 || !renderer) return;
  const auto fingerAt = [&](int index) {
    // SDL gives finger positions as fractions of the window, so they are scaled to frame pixels
    // before toStage.
    const SDL_Finger* finger = SDL_GetTouchFinger(event.touchId, index);
    return toStage(finger->x * renderer->frame().width(), finger->y * renderer->frame().height());
  };
  fingerSpan = (fingerAt(0) - fingerAt(1)).length();
  // The first event of a pair only records its span. After that each event passes the change since
  // the last one: from 200 to 250 is a factor of 1.25, around the midpoint.
  if (previousSpan > 0 && fingerSpan > 0) stage.pinch((fingerAt(0) + fingerAt(1)) / 2, fingerSpan / previousSpan);
}

void Window::handleKey(const SDL_KeyboardEvent& event, Stage& stage) {
  if (event.type == SDL_KEYUP) return stage.releaseKey(toKey(event.keysym.sym));
  // SDL repeats key-down events while a key is held, and the repeats are passed on too.
  stage.pressKey(toKey(event.keysym.sym));
}

void Window::present(Stage& stage) {
  // The surface is fetched for each frame because resizing the window invalidates the old one. If
  // there is none, exposed stays set and the full redraw is still owed.
  SDL_Surface* surface = SDL_GetWindowSurface(window.get());
  if (surface == nullptr) return;
  // The frame must match the surface in size, so a resize replaces the renderer.
  if (!renderer || renderer->frame().rect() != PixelRect{0, 0, surface->w, surface->h}) {
    renderer = std::make_unique<Renderer>(stage, surface->w, surface->h);
  }
  const auto& damage = renderer->render();
  showAreas(*window, *surface, renderer->frame(),
            std::exchange(exposed, false) ? std::vector{renderer->frame().rect()} : damage);

  // The old value is swapped out and compared with the new one, so SDL is called only when the
  // cursor changes.
  if (std::exchange(showsHand, stage.wantsHandCursor()) != stage.wantsHandCursor()) {
    SDL_SetCursor(showsHand ? hand.get() : SDL_GetDefaultCursor());
  }
  followFocus(stage);
}

void showAreas(SDL_Window& window, SDL_Surface& surface, const Picture& frame, const std::vector<PixelRect>& areas) {
  const std::span<const std::uint32_t> pixels = frame.storedPixels();
  // A window that keeps its pixels as the frame does, as most do, takes them row by row: SDL's conversion of a format
  // into itself costs several times as much.
  const bool sameFormat = surface.format->format == SDL_PIXELFORMAT_RGB888;
  std::vector<SDL_Rect> rects;
  for (const PixelRect& whole : areas) {
    // Clipping to the surface keeps the writes below inside its memory.
    const PixelRect area = whole.intersection({0, 0, surface.w, surface.h});
    if (area.empty()) continue;
    // The target counts in bytes, the source in pixels. With 1280 four-byte pixels a row and no
    // padding, the area at x 10, y 2 starts at byte 2 * 5120 + 40 = 10280 and at pixel 2 * 1280 +
    // 10 = 2570, the same place.
    auto* target =
        static_cast<std::byte*>(surface.pixels) + area.y * surface.pitch + area.x * surface.format->BytesPerPixel;
    const std::uint32_t* source = &pixels[std::size_t(area.y) * frame.width() + area.x];
    if (sameFormat) {
      for (int row = 0; row < area.height; ++row) {
        copyPixelRun(target + std::ptrdiff_t(row) * surface.pitch, source + std::size_t(row) * frame.width(),
                     area.width);
      }
    } else {
      SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_RGB888, source, frame.width() * 4,
                        surface.format->format, target, surface.pitch);
    }
    rects.push_back({area.x, area.y, area.width, area.height});
  }
  // All areas go to the screen in one call, after every copy is done.
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(&window, rects.data(), static_cast<int>(rects.size()));
}

void Window::followFocus(const Stage& stage) {
  const TextField* field = stage.focus();
  // Nothing happens while SDL's text input already agrees with whether a field has the focus.
  if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (field == nullptr) return SDL_StopTextInput();
  // The renderer exists here because present calls this last. The field's box is in stage
  // coordinates, while SDL wants window pixels to place the input method.
  const PixelRect box = coveringPixels(renderer->toFrame(field->globalBounds()));
  const SDL_Rect place{box.x, box.y, box.width, box.height};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&place);
}

}  // namespace velmora
