// Signals, the bus and the tick engines each have their own rule for changes during a delivery.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/common/IllegalOperationError.h"
#include "base/message/MessageBus.h"
#include "base/movie/MCMoive.h"
#include "base/signals/ValueChangedSignal.h"
#include "base/tick/FPS.h"
#include "base/tick/ServerClock.h"
#include "base/tick/TickEngine.h"
#include "support/Driver.h"
#include "tests/base/Journal.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The journal is itself an Object, so the tests also use it as the owner of their listeners.
struct DeliveryTest : testing::Test, Driver {
  DeliveryTest() { start(); }

  Journal log;
};

// The nested dispatch notes "inner removed". Back in the outer one, "removed" is still called
// although it has just been taken off, and "added" has to wait for the second dispatch.
TEST_F(DeliveryTest, ASignalCallsTheListenersItHadWhenTheDispatchBegan) {
  Signal signal;
  const Signal::Listener removed{&log, log.noting("removed")};
  const Signal::Listener added{&log, log.noting("added")};
  bool nested = false;
  // A once listener is taken off before its call. Otherwise the dispatch inside it would call it
  // again without end.
  signal.addOnce({&log, [&] {
                    log.note("once");
                    nested = true;
                    signal.dispatch();
                    nested = false;
                    signal.remove(removed);
                    signal.add(added);
                  }});
  signal.add({&log, [&] { log.note(nested ? "inner" : "outer"); }});
  signal.add(removed);
  // Adding an equal listener again changes nothing, or "removed" would be noted twice in each
  // pass.
  signal.add(removed);

  signal.dispatch();
  EXPECT_EQ(log.take(), "once inner removed outer removed");
  signal.dispatch();
  EXPECT_EQ(log.take(), "outer added");
}

TEST_F(DeliveryTest, ASignalHandsOverItselfAndItsTargetAndOutlivesFailingAndDeadListeners) {
  ValueChangedSignal<int> changed{&log};
  // Nobody else holds this owner, so it dies at once. The function itself would still work, as it
  // writes to log; it is the dead owner that keeps it from being called.
  changed.add({make<Journal>(), log.noting("dead")});
  changed.add({&log, [&](const ValueChangedSignal<int>& signal, Object* target) {
                 if (signal.value() < 0) throw std::runtime_error("negative");
                 log.note(fmt::format("{}:{}>{} {}", signal.key(), signal.old(), signal.value(), target == &log));
               }});
  changed.add({&log, log.noting("last")});

  // The exception reaches the caller and ends the pass, so "last" is not noted for -1. The next
  // dispatch must work as usual.
  EXPECT_THROW(changed.dispatch(-1), std::runtime_error);
  changed.dispatch(2, 1, "level");
  EXPECT_EQ(log.take(), "level:1>2 true last");
  EXPECT_EQ(changed.numListeners(), 2);
}

TEST_F(DeliveryTest, AListenerCannotBeBothPermanentAndForOnce) {
  static constexpr MessageType<> PING;
  MessageBus bus;
  Signal signal;
  // add() returns the listener, so the very same one can be handed over again. Two equal lambdas
  // written out separately would not show the conflict.
  const auto permanent = signal.add({&log, log.noting("permanent")});
  const auto once = bus.addListenerOnce(PING, {&log, log.noting("once")});
  EXPECT_THAT([&] { signal.addOnce(permanent); },
              ThrowsMessage<IllegalOperationError>(HasSubstr("add() then addOnce()")));
  EXPECT_THAT([&] { bus.addListener(PING, once); },
              ThrowsMessage<IllegalOperationError>(HasSubstr("addOnce() then add()")));
  // Once removed, the listener may change its kind. It is noted in the first dispatch and gone by
  // the second.
  signal.addOnce(signal.remove(permanent));
  signal.dispatch();
  signal.dispatch();
  EXPECT_EQ(log.take(), "permanent");
}

// Unlike a signal, the bus keeps the listener during its call, so the nested "inner" reaches it as
// well. The check for "outer" is what stops the recursion.
TEST_F(DeliveryTest, TheBusDropsAOnceListenerOnlyAfterItsCall) {
  static constexpr MessageType<std::string> WORD;
  // Declared just like WORD, yet its message must not reach a listener for WORD.
  static constexpr MessageType<std::string> OTHER;
  MessageBus bus;
  bus.addListenerOnce(WORD, {&log, [&](const std::string& word, const AnyMessageType& type) {
                               log.note(type == WORD ? word : "?");
                               if (word == "outer") bus.dispatch(WORD, "inner");
                             }});
  bus.dispatch(OTHER, "other");
  bus.dispatch(WORD, "outer");
  bus.dispatch(WORD, "late");
  EXPECT_EQ(log.take(), "outer inner");
}

TEST_F(DeliveryTest, BoundEventsAndSignalsSendOneMessagePerTypeInBindingOrder) {
  static constexpr MessageType<Event> TYPED;
  static constexpr MessageType<> PLAIN;
  MessageBus bus;
  Signal signal;
  auto view = stage().addNew<Sprite>();
  auto child = view->addNew<Sprite>();
  bus.addListener(TYPED, {&log, [&](const Event& event) { log.note(event.type().name()); }});
  bus.addListener(PLAIN, {&log, [&](Object* payload) { log.note(payload == &signal ? "signal" : "event"); }});
  const auto fire = [&] {
    // The click starts at the child while the binding is on the view, so it has to bubble up to be
    // sent as a message.
    child->emit(PointerEvent::CLICK);
    signal.dispatch();
    return log.take();
  };

  // The second round shows that unbinding leaves nothing behind that would hinder or double a new
  // binding.
  for (int round = 0; round < 2; ++round) {
    bus.bindEvent(view.get(), PointerEvent::CLICK, PLAIN);
    bus.bindEvent(view.get(), PointerEvent::CLICK, TYPED);
    // A repeated binding neither sends a second message nor needs a second unbind.
    bus.bindEvent(view.get(), PointerEvent::CLICK, PLAIN);
    bus.bindSignal(signal, PLAIN);
    EXPECT_EQ(fire(), "event click signal");
    bus.unbindEvent(view.get(), PointerEvent::CLICK, PLAIN);
    bus.unbindSignal(signal, PLAIN);
    EXPECT_EQ(fire(), "click");
    bus.unbindEvent(view.get(), PointerEvent::CLICK, TYPED);
    EXPECT_EQ(fire(), "");
  }
}

struct Element : Object, ITick {
  explicit Element(std::function<void()> action) : action(std::move(action)) {}
  void tick(std::chrono::milliseconds /*elapsed*/) override { action(); }

  std::function<void()> action;
};

// Leaving removes itself from place 0, so skipped moves there and appended follows at place 1. The
// walk goes on with place 1 and misses skipped for this tick; the next tick calls both.
TEST_F(DeliveryTest, ATickWalksItsListsByPositionWhileTheyChange) {
  FrameTickEngine engine(&stage());
  Element skipped(log.noting("skipped"));
  Element appended(log.noting("appended"));
  Element leaving([&] {
    log.note("leaving");
    engine.removeElement(&leaving);
    engine.addElement(&appended);
  });
  // Added before the elements but called after them: methods come last in a tick.
  engine.addMethod({&log, log.noting("method")});
  for (Element* element : {&leaving, &skipped, &skipped}) engine.addElement(element);

  frames(1);
  EXPECT_EQ(log.take(), "leaving appended method");
  frames(1);
  EXPECT_EQ(log.take(), "skipped appended method");
  engine.dispose();
  frames(1);
  EXPECT_EQ(log.take(), "");
}

TEST_F(DeliveryTest, TheSecondTickersFirstTickMeasuresFromTheStartAndTheClockCountsWholeSeconds) {
  // These five seconds pass before the engine exists, yet its first tick counts them: 5000 + 1000
  // gives 6000. The second tick measures from the first.
  advanceMs(5000);
  SecondTickEngine engine;
  engine.addMethod({&log, [&](std::chrono::milliseconds elapsed) { log.note(std::to_string(elapsed.count())); }});
  ServerClock clock;
  clock.calibrate(1'500'000'000);
  // A time of 0 is ignored and the earlier calibration stays. Moving the wall clock does not
  // disturb the result either: 2500 ms add two whole seconds.
  clock.calibrate(0);
  setWallSeconds(1);
  advanceMs(2500);
  EXPECT_EQ(log.take(), "6000 1000");
  EXPECT_EQ(clock.getTime(), 1'500'000'002);

  // 62 frames of 16 ms make 992 ms, and the 63rd reaches 1008. Until a full second has passed the
  // counter shows 0.
  FPS counter;
  for (int frame = 1; frame <= 63; ++frame) {
    EXPECT_EQ(counter.value(), 0);
    counter.tick(std::chrono::milliseconds{16});
  }
  EXPECT_EQ(counter.value(), 63);
}

// At 10 frames a second a step takes 100 ms. In a loop, the step after the last frame tells of the
// end and lands on frame 2, so three frames give two steps a pass. The 1000 ms tick makes ten
// steps: four ends, and it stops on 3. A single looping frame tells of its end once in such a
// tick, and a clip without frames never does.
TEST_F(DeliveryTest, AMovieShowsItsFramesAndTellsOfEveryPass) {
  const struct {
    std::size_t frames;
    bool loop;
    std::vector<int> ticks;
    std::string_view shown;
  } cases[] = {
      {3, true, {0, 100, 100, 100, 100, 100}, "1 2 3 end 2 3 end 2"},
      {3, false, {100, 100, 100, 100}, "2 3 end 3 3"},
      {3, true, {1000}, "end end end end 3"},
      {1, false, {100, 100}, "end 1 1"},
      {1, true, {1000, 50, 50}, "end 1 1 end 1"},
      {0, true, {1000}, "1"},
  };
  for (const auto& [count, loop, ticks, shown] : cases) {
    const auto data = make<ClipData>();
    data->frames.resize(count);
    const auto clip = make<Clip>(data.get());
    const auto movie = make<MCMoive>(clip.get(), 10, loop);
    movie->completed.add({&log, log.noting("end")});
    for (const int elapsedMs : ticks) {
      movie->tick(std::chrono::milliseconds{elapsedMs});
      // The frame is noted after the tick, so an "end" told during the tick stands before it.
      log.note(std::to_string(clip->currentFrame()));
    }
    EXPECT_EQ(log.take(), shown);
  }
}

}  // namespace
}  // namespace velmora
