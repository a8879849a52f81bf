// The game's two heartbeats: one tick for each frame, and one about every second.
//
//   Game::frameTicker().addElement(movie);
//   Game::secondTicker().addMethod({this, &JobsModel::countDown});   // takes the elapsed milliseconds, or nothing
#pragma once

#include <chrono>
#include <vector>

#include "base/common/IDisposable.h"
#include "base/tick/ITick.h"
#include "platform/core/Timer.h"

namespace velmora {

class EventDispatcher;

/// Elements are ticked before methods, each in the order of addition and none twice; both are held weakly. The lists
/// are walked by position while they change: an entry added during a pass is reached in that pass, and removing one at
/// or before the current position makes the pass skip the next.
class ITickEngine : public Object {
 public:
  using Method = Callback<std::chrono::milliseconds>;

  /// The element is a pointer or a Ref to an Object that implements ITick.
  template <class Pointer>
  void addElement(const Pointer& element) {
    if (element) add(Kind::ELEMENT, {&*element, &ITick::tick});
  }
  template <class Pointer>
  void removeElement(const Pointer& element) {
    if (element) remove(Kind::ELEMENT, {&*element, &ITick::tick});
  }
  void addMethod(const Method& method) { add(Kind::METHOD, method); }
  void removeMethod(const Method& method) { remove(Kind::METHOD, method); }

 protected:
  enum class Kind { ELEMENT, METHOD };

 private:
  virtual void add(Kind kind, const Method& entry) = 0;
  virtual void remove(Kind kind, const Method& entry) = 0;
};

class TickEngineBase : public ITickEngine, public IDisposable {
 public:
  void dispose() override { elementList.clear(); }

 protected:
  void tick();

  /// Time since the application started, at the previous tick.
  std::chrono::milliseconds lastTime{0};

 private:
  void add(Kind kind, const Method& entry) override;
  void remove(Kind kind, const Method& entry) override;
  std::vector<Method>& listOf(Kind kind) { return kind == Kind::ELEMENT ? elementList : methodList; }

  std::vector<Method> elementList;
  std::vector<Method> methodList;
};

/// Ticks on every frame event of the dispatcher. The first tick measures from the engine's creation.
class FrameTickEngine final : public TickEngineBase {
 public:
  explicit FrameTickEngine(EventDispatcher* dispatcher);

  void dispose() override;

 private:
  Weak<EventDispatcher> dispatcher;
};

/// Ticks on a timer. The first tick measures from the start of the application.
class TimerTickEngine : public TickEngineBase {
 public:
  explicit TimerTickEngine(std::chrono::milliseconds period = std::chrono::milliseconds{30});

  void dispose() override;

 private:
  Timer timer;
};

class SecondTickEngine final : public TimerTickEngine {
 public:
  SecondTickEngine() : TimerTickEngine(std::chrono::seconds{1}) {}
};

}  // namespace velmora
