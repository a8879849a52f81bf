// Plays an application without a window: its clock moves only by hand, and its taps go through real hit testing.
//
// Any uncaught error, missing asset symbol or missing word fails the running test, unless it was expected.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Diagnostics.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/LaunchOptions.h"
#include "support/TemporaryFolder.h"

namespace velmora {

class HeadlessHost;

class Driver {
 public:
  /// A Wednesday noon, in seconds since 1970.
  static constexpr std::int64_t START_TIME = 1767787200;

  /// Not running yet; `options` point at a temporary data folder and the baked content.
  Driver();
  virtual ~Driver();

  /// Read by each `start`.
  LaunchOptions options;
  std::uint64_t seed = 1;

  // --- Life cycle

  /// Makes a new runtime, with the real HTTP transport and silent sound, and calls `launch` as its first event.
  void start(std::function<void()> launch = {});
  /// As closing the window does. The device's clock goes on from where it was.
  void quit();
  /// Ends the application without a word to it, as a crash would.
  void kill();
  /// Quits, lets the time pass, and starts as before on the same data folder.
  void restart(std::int64_t secondsAway = 0);
  bool running() const { return host != nullptr; }
  void deactivate();
  void activate();

  // --- Time

  /// Runs game code as one event of the loop, and then whatever it posted.
  void act(const std::function<void()>& action);
  void frames(int count);
  /// Every frame and timer of that time.
  void advanceMs(std::int64_t ms);
  /// Every timer of that time, but only a frame a second: for long waits.
  void skipSeconds(std::int64_t seconds);
  /// Runs frames until the condition holds; false when it has not within the time.
  bool advanceUntil(const std::function<bool()>& condition, std::int64_t limitMs = 10000);
  std::int64_t wallSeconds() const;
  /// Sets the device's clock; the time since the start is not affected.
  void setWallSeconds(std::int64_t seconds);

  // --- Finding what is shown. Hidden objects are never found; of several, the topmost comes first.

  Stage& stage() const { return service<Stage>(); }
  std::vector<DisplayObject*> shown(DisplayObject* within = nullptr) const;

  template <class T>
  std::vector<T*> findAll(DisplayObject* within = nullptr) const {
    std::vector<T*> found;
    for (DisplayObject* object : shown(within)) {
      if (auto* match = dynamic_cast<T*>(object)) found.push_back(match);
    }
    return found;
  }
  /// Null when there is none.
  template <class T>
  T* find(DisplayObject* within = nullptr) const {
    const auto found = findAll<T>(within);
    return found.empty() ? nullptr : found.front();
  }
  /// Throws, which fails the test, when there is none.
  template <class T>
  T& get(DisplayObject* within = nullptr) const {
    if (T* found = find<T>(within)) return *found;
    throwNotShown(typeid(T));
  }
  DisplayObject* findNamed(std::string_view name, DisplayObject* within = nullptr) const;
  /// A text field that holds exactly this text, or failing that one that contains it. A snapshot of a field is found
  /// by its name.
  DisplayObject* findText(std::string_view text, DisplayObject* within = nullptr) const;
  std::vector<std::string> texts(DisplayObject* within = nullptr) const;

  // --- Input. Points are the stage's; a frame passes after each step.

  void press(Point point);
  void movePointer(Point point);
  void release();
  void tap(Point point);
  /// Taps the middle of the object, whatever lies on top there. Throws for null.
  void tap(const DisplayObject* object);
  void tap(const DisplayObject& object) { tap(&object); }
  void tapText(std::string_view text, DisplayObject* within = nullptr);
  void tapNamed(std::string_view name, DisplayObject* within = nullptr);
  /// Presses, moves in even steps of a frame each, and releases.
  void drag(Point from, Point to, int steps = 12);
  void wheel(Point point, int delta);
  void pinch(Point centre, double scale);
  void type(const std::string& text);
  void key(Key key);

  // --- Looking

  /// The frame as the player would see it.
  Ref<Picture> screen();
  /// Writes build/screens/<name>.png.
  void saveScreenshot(const std::string& name);

  /// Lets problems whose text contains `fragment` pass.
  void expectProblem(std::string fragment) { expectedProblems.push_back(std::move(fragment)); }
  void expectProblems(Problem::Kind kind) { expectedKinds.push_back(kind); }
  const std::vector<Problem>& problems() const { return _problems; }

 private:
  [[noreturn]] static void throwNotShown(const std::type_info& type);
  void onProblem(const Problem& problem);

  TemporaryFolder dataFolder;
  std::unique_ptr<HeadlessHost> host;
  std::function<void()> lastLaunch;
  std::int64_t wallMsWhileStopped = START_TIME * 1000;
  std::vector<std::string> expectedProblems;
  std::vector<Problem::Kind> expectedKinds;
  std::vector<Problem> _problems;
};

}  // namespace velmora
