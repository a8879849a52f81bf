// The views of the debug console: its panel, with a title bar, a text area and a scroll thumb, and its icon.
#pragma once

#include <chrono>

#include "base/tick/FPS.h"
#include "base/tracer/DragHandle.h"
#include "platform/display/TextField.h"

namespace velmora {

class TracerModel;

/// Drags its parent.
class TracerConsoleTitle final : public DragHandle {
 public:
  static constexpr double HEIGHT = 30;

  explicit TracerConsoleTitle(double width);

 private:
  DisplayObject* dragged() override { return parent(); }
};

/// The thumb to the right of a text area; hidden while the text fits.
class TracerScroller final : public DragHandle {
 public:
  static constexpr double WIDTH = 12;

  explicit TracerScroller(TextField* area);

  /// Follows a change of the text.
  void refresh();

 private:
  void dragTo(Point position) override;
  void onScroll();
  void place();
  double travel() const { return area->height() - height(); }

  Ref<TextField> area;
  int maxLine = 0;
  int shownLine = 1;
};

class TracerConsoleBody final : public Sprite {
 public:
  TracerConsoleBody(double width, double height);

  /// Follows the end of the text, unless the user has scrolled up.
  void update(const std::string& markup);

 private:
  Ref<TextField> area;
  Ref<TracerScroller> scroller;
};

class TracerConsole final : public Sprite {
 public:
  explicit TracerConsole(TracerModel* model, double width = 550, double height = 400);

 private:
  void onChanged();
  void showLogIfStale();

  Ref<TracerModel> model;
  Ref<TracerConsoleBody> body;
  bool stale = true;
};

/// Shows the number of frames in the last complete second.
class FPSTextField final : public TextField {
 public:
  explicit FPSTextField(const TextFormat& format = {}, std::string prefix = {}, std::string suffix = {});

 private:
  void onFrame();

  std::string prefix;
  std::string suffix;
  FPS counter;
  std::chrono::milliseconds lastFrame;
};

class TracerConsoleIcon final : public DragHandle {
 public:
  static constexpr double ICON_WIDTH = 30;
  static constexpr double ICON_HEIGHT = 30;

  TracerConsoleIcon();
};

}  // namespace velmora
