/*
 * Drives the registered callbacks from a frame event or a timer. Both engines end up in
 * TickEngineBase::tick(), which measures the time since the previous tick and hands the same
 * figure to both lists. Elements and methods are stored alike, as weak callbacks, so one walk
 * serves both.
 */
#include "base/tick/TickEngine.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace velmora {
namespace {

void walk(std::vector<ITickEngine::Method>& list, std::chrono::milliseconds elapsed) {
  // Entries whose target has gone are dropped before the pass, so the walk itself never has to
  // erase.
  std::erase_if(list, [](const ITickEngine::Method& entry) { return !entry.alive(); });
  // An index is used because a callback may add to the list, which can invalidate iterators.
  for (std::size_t index = 0; index < list.size(); ++index) list[index](elapsed);
}

}  // namespace

void TickEngineBase::tick() {
  const std::chrono::milliseconds now = service<Clock>().elapsed();
  const std::chrono::milliseconds elapsed = now - std::exchange(lastTime, now);
  walk(elementList, elapsed);
  walk(methodList, elapsed);
}

void TickEngineBase::add(Kind kind, const Method& entry) {
  auto& list = listOf(kind);
  if (entry && std::ranges::find(list, entry) == list.end()) list.push_back(entry);
}

void TickEngineBase::remove(Kind kind, const Method& entry) { std::erase(listOf(kind), entry); }

FrameTickEngine::FrameTickEngine(EventDispatcher* dispatcher) : dispatcher(dispatcher) {
  // Without this the first tick would report all the time since the application started.
  lastTime = service<Clock>().elapsed();
  dispatcher->addEventListener(Event::ENTER_FRAME, {this, &FrameTickEngine::tick});
}

void FrameTickEngine::dispose() {
  TickEngineBase::dispose();
  if (dispatcher) dispatcher->removeListenersOf(this);
  dispatcher = nullptr;
}

TimerTickEngine::TimerTickEngine(std::chrono::milliseconds period) {
  timer.repeat(period, {this, &TimerTickEngine::tick});
}

void TimerTickEngine::dispose() {
  TickEngineBase::dispose();
  timer.stop();
}

}  // namespace velmora
