/*
 * Checks the display tree under a simulated pointer and clock: how events travel, which object a
 * point hits, what attaching and removing announce, and how timers and tweens run. Most tests
 * build boxes on the stage, act through the driver, and compare the order of entries that
 * listeners left in the fixture's log. The hit tests ask targetAt() again after each change,
 * because results kept from an earlier search must not outlive the change.
 */
#include <functional>

#include <gmock/gmock.h>

#include "platform/core/Timer.h"
#include "platform/tween/Tween.h"
#include "support/Driver.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct DisplayTreeTest : testing::Test, Driver {
  DisplayTreeTest() { start(); }

  // The fill is fully transparent but still takes the pointer. The box is drawn from its own
  // origin and then moved, so its local coordinates start at 0, 0. The parent owns it: the
  // returned pointer is good only as long as something holds the box.
  static Sprite* addBox(Sprite& parent, const Rect& rect) {
    auto box = parent.addNew<Sprite>();
    box->graphics().drawRect({0, 0, rect.width, rect.height}, Fill{.alpha = 0});
    box->moveTo(rect.topLeft());
    return box.get();
  }

  template <class E>
  void note(EventDispatcher* source, EventType<E> type, const std::string& entry, ListenOptions options = {}) {
    // The entry is copied into the listener, since the text passed in is often a temporary.
    source->addEventListener(type, {UNOWNED, [this, entry] { log.push_back(entry); }}, options);
  }

  // Empties the log as well, so that each check sees only what came after the one before.
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
};

TEST_F(DisplayTreeTest, EventsGoDownThenUpByPriorityUntilStopped) {
  Sprite* outer = addBox(stage(), {0, 0, 100, 100});
  Sprite* inner = addBox(*outer, {10, 10, 20, 20});
  note(outer, PointerEvent::PRESS, "up");
  note(outer, PointerEvent::PRESS, "down", {.capture = true});
  // The target itself is not part of the way down, so a capture listener on it stays silent.
  note(inner, PointerEvent::PRESS, "never", {.capture = true});
  note(inner, PointerEvent::PRESS, "target");
  note(inner, PointerEvent::PRESS, "urgent", {.priority = 5});
  note(inner, PointerEvent::CLICK, "click");
  tap(inner);
  EXPECT_THAT(takeLog(), ElementsAre("down", "urgent", "target", "up", "click"));

  // Runs first by its priority. The other listeners of the same object are still called; only the
  // way up to outer is cut, and the click is an event of its own.
  inner->addEventListener(PointerEvent::PRESS, {UNOWNED, [](Event& e) { e.stopPropagation(); }}, {.priority = 9});
  tap(inner);
  EXPECT_THAT(takeLog(), ElementsAre("down", "urgent", "target", "click"));

  // Priority 1 puts it between "urgent" at 5 and "target" at 0, so it silences the second of them
  // as well.
  inner->addEventListener(PointerEvent::PRESS, {UNOWNED, [](Event& e) { e.stopImmediatePropagation(); }},
                          {.priority = 1});
  tap(inner);
  EXPECT_THAT(takeLog(), ElementsAre("down", "urgent", "click"));
}

TEST_F(DisplayTreeTest, APressThatOpensSomethingOverItsTargetGivesNoClick) {
  Sprite* button = addBox(stage(), {0, 0, 50, 50});
  // The press and the release now meet different objects. The stage contains both, and even there
  // no click may be heard.
  button->addEventListener(PointerEvent::PRESS, {UNOWNED, [&] { addBox(stage(), {0, 0, 500, 500}); }});
  note(&stage(), PointerEvent::CLICK, "click");
  tap(button);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(DisplayTreeTest, InputPassesWhatIsSwitchedOffHiddenOrMaskedAway) {
  Sprite* below = addBox(stage(), {0, 0, 100, 100});
  Sprite* layer = stage().addNew<Sprite>().get();
  Sprite* above = addBox(*layer, {0, 0, 100, 100});
  const Point spot{80, 80};
  EXPECT_EQ(stage().targetAt(spot), above);
  layer->setChildInputEnabled(false);
  // With its children switched off the layer answers for them; switched off itself, it lets the
  // point through to what lies below.
  EXPECT_EQ(stage().targetAt(spot), layer);
  layer->setInputEnabled(false);
  EXPECT_EQ(stage().targetAt(spot), below);
  // Input has to be on again here, or the layer would be passed over for the earlier reason and
  // the mask would prove nothing.
  layer->setInteractive(true);
  above->setMask(Mask{{0, 0, 50, 50}});
  EXPECT_EQ(stage().targetAt(spot), below);
  below->setVisible(false);
  EXPECT_EQ(stage().targetAt(spot), &stage());
}

TEST_F(DisplayTreeTest, APointerIsLookedUnderOnceAFrameAndNotWhileAPanHoldsIt) {
  std::vector<Sprite*> boxes;
  for (int index = 0; index < 4; ++index) {
    boxes.push_back(addBox(stage(), {index * 50.0, 0, 50, 50}));
    note(boxes.back(), PointerEvent::OVER, "over " + std::to_string(index));
  }
  note(&stage(), PointerEvent::MOVE, "move");
  // All four moves fall into one frame. The first is looked up at once; the others only report the
  // move, and the next frame looks up the last place, so boxes 1 and 2 never hear of the pointer.
  act([&] {
    for (int index = 0; index < 4; ++index) stage().movePointer({index * 50.0 + 10, 10});
  });
  frames(1);
  EXPECT_THAT(takeLog(), ElementsAre("over 0", "move", "move", "move", "move", "over 3"));

  boxes[3]->addEventListener(PointerEvent::PRESS, {UNOWNED, [&] { stage().holdPointer(); }});
  act([&] { stage().pressPointer({160, 10}); });
  // Drops what the press itself logged.
  takeLog();
  movePointer({10, 10});
  EXPECT_THAT(takeLog(), ElementsAre("move"));
  // Letting go ends the hold, and only then is the box under the pointer told.
  release();
  EXPECT_THAT(takeLog(), ElementsAre("over 0"));
}

// What is kept of the boxes follows every change that moves, hides, grows or takes away what takes the pointer.
TEST_F(DisplayTreeTest, AHitFollowsEveryChangeOfTheTreeBelow) {
  Sprite* row = stage().addNew<Sprite>().get();
  Sprite* box = addBox(*row, {0, 0, 20, 20});
  const auto target = [&](Point point) { return stage().targetAt(point); };
  EXPECT_EQ(target({10, 10}), box);
  box->moveTo(100, 0);
  EXPECT_EQ(target({10, 10}), row->parent());
  EXPECT_EQ(target({110, 10}), box);
  // The box now covers 200 to 240 across and 0 to 40 down on the stage.
  row->setScale(2);
  EXPECT_EQ(target({230, 30}), box);
  // A second drawing adds to the first: 40 by 40, doubled by the row, reaches 280 and 80.
  box->graphics().drawRect({0, 0, 40, 40}, Fill{.alpha = 0});
  EXPECT_EQ(target({270, 70}), box);
  // Lies at (100 + 50) * 2 = 300 on the stage, beyond the right edge of its parent at 280. A child
  // must be found outside its parent's own drawing.
  Sprite* inner = addBox(*box, {50, 0, 10, 10});
  EXPECT_EQ(target({305, 5}), inner);
  inner->setVisible(false);
  EXPECT_EQ(target({305, 5}), &stage());
  inner->setVisible(true);
  // The row's scale does not apply to its mask. Scaled by 2 it would reach 600 and still let 305
  // through.
  row->setMask(Mask{{0, 0, 300, 300}});
  EXPECT_EQ(target({305, 5}), &stage());
  // The mask has to go first, or it would hide whether the removal had any effect.
  row->setMask(std::nullopt);
  box->removeChild(inner);
  EXPECT_EQ(target({305, 5}), &stage());
}

// A crowded row is searched through a grid of its children's boxes, which has to follow each of these changes. After
// each, every point must find the top-most box that covers it, as a walk over all the boxes finds it.
TEST_F(DisplayTreeTest, AHitInACrowdFollowsEveryChangeOfItsChildren) {
  Sprite* row = stage().addNew<Sprite>().get();
  Sprite* other = stage().addNew<Sprite>().get();
  constexpr int COUNT = 80;
  constexpr int COLUMNS = 10;
  std::vector<Sprite*> boxes;
  boxes.reserve(COUNT);
  for (int index = 0; index < COUNT; ++index) {
    const int line = index / COLUMNS;
    // Boxes of 40 by 30 set 30 and 25 apart overlap their neighbours, so a wrong stacking order
    // shows up as a wrong hit.
    boxes.push_back(addBox(*row, {index % COLUMNS * 30.0, line * 25.0, 40, 30}));
  }
  Sprite* inner = addBox(*boxes[44], {5, 5, 10, 10});

  // The plain search to compare with: from the top-most child down, with no memory of earlier
  // calls. The other layer comes first because it was added to the stage after the row.
  const auto expectedAt = [&](Point point) -> DisplayObject* {
    if (other->numChildren() > 0 && other->childAt(0)->hitsBox(point)) return other->childAt(0);
    for (int index = row->numChildren() - 1; index >= 0; --index) {
      DisplayObject* box = row->childAt(index);
      if (!box->visible()) continue;
      // A child lies over its own box but under the boxes stacked above that one, so it is tested
      // in its parent's turn. It is tested apart from the box because it may stick out of it.
      if (inner->parent() == box && inner->covers(inner->globalToLocal(point), DisplayObject::Precision::BOX)) {
        return inner;
      }
      if (box->covers(box->globalToLocal(point), DisplayObject::Precision::BOX)) return box;
    }
    return &stage();
  };
  // Each change is made on top of the ones before it, so their order is part of the test.
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"nothing yet", [] {}},
      {"moved", [&] { boxes[12]->moveTo(200, 190); }},
      {"moved far and back",
       [&] {
         boxes[13]->moveTo(5000, 5000);
         // Makes the search take in the far position. Without it the two moves could be seen as a
         // single one.
         stage().targetAt({0, 0});
         boxes[13]->moveTo(33, 27);
       }},
      {"removed", [&] { row->removeChild(boxes[20]); }},
      {"raised", [&] { row->setChildIndex(boxes[5], row->numChildren()); }},
      {"lowered", [&] { row->setChildIndex(boxes[79], 0); }},
      {"rotated", [&] { boxes[30]->setRotation(45); }},
      {"scaled", [&] { boxes[31]->setScale(3); }},
      {"hidden", [&] { boxes[32]->setVisible(false); }},
      {"grown",
       [&] {
         boxes[33]->graphics().drawRect({0, 0, 120, 90}, Fill{.alpha = 0});
       }},
      {"added between",
       [&] {
         addBox(*row, {100, 40, 50, 50});
         row->setChildIndex(row->childAt(80), 15);
       }},
      {"taken by another", [&] { other->addChild(boxes[40]); }},
      {"put back", [&] { row->addChildAt(boxes[40], 3); }},
      {"a child of a box moved", [&] { inner->moveTo(-20, 12); }},
      {"the row moved", [&] { row->moveTo(15, 10); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    // A step of 7 shares no factor with the spacing of 30 and 25, so the points fall on ever
    // different spots of the boxes. The area reaches past the row to cover empty stage too.
    for (double y = 0; y < 300; y += 7) {
      for (double x = 0; x < 380; x += 7) {
        ASSERT_EQ(stage().targetAt({x, y}), expectedAt({x, y})) << name << " at " << x << ", " << y;
      }
    }
  }
}

TEST_F(DisplayTreeTest, WholeSubtreesHearOfTheStageOnceAndLeaveWhileAttached) {
  // Held here so that the branch and its leaf outlive the removal and can still be asked
  // afterwards.
  const auto branch = make<Sprite>();
  Sprite* leaf = branch->addNew<Sprite>().get();
  note(leaf, Event::ADDED_TO_STAGE, "arrived");
  leaf->addEventListener(Event::REMOVED_FROM_STAGE,
                         {UNOWNED, [&] {
                            log.emplace_back(stage().contains(leaf) ? "left attached" : "left detached");
                            // Removes the branch again while it is being removed, which must not
                            // announce the departure a second time.
                            branch->removeFromParent();
                          }});
  branch->addEventListener(Event::ADDED_TO_STAGE, {UNOWNED, [&] {
                                                     const auto late = make<Sprite>();
                                                     note(late.get(), Event::ADDED_TO_STAGE, "late");
                                                     // Added while the arrival is being announced: the
                                                     // late child hears of it at once, before the leaf,
                                                     // and must not hear again when the announcement goes
                                                     // on to the children.
                                                     branch->addChild(late.get());
                                                   }});
  stage().addChild(branch.get());
  // Adding what is already there must bring no second arrival.
  stage().addChild(branch.get());
  stage().removeChild(branch.get());
  EXPECT_THAT(log, ElementsAre("late", "arrived", "left attached"));
  EXPECT_EQ(leaf->stage(), nullptr);
}

TEST_F(DisplayTreeTest, AListenerMayDestroyItsOwnViewAndTheNextListener) {
  Sprite* view = addBox(stage(), {0, 0, 50, 50});
  // Observes without holding, so it shows whether the view is really gone in the end.
  const Weak<Sprite> observer = view;
  Ref<Object> listener = make<Object>();
  // Gives up the stage's hold on the view, its listeners and the owner of the next listener, and
  // then still writes to the view. The view must therefore live until its callback returns, the
  // next listener must be skipped, and the press must still reach the stage it no longer belongs
  // to.
  view->addEventListener(PointerEvent::PRESS, {view, [&, view] {
                                                 view->removeFromParent();
                                                 view->removeAllListeners();
                                                 listener = nullptr;
                                                 view->setX(5);
                                               }});
  view->addEventListener(PointerEvent::PRESS, {listener, [&] { log.emplace_back("dead listener"); }});
  note(&stage(), PointerEvent::PRESS, "bubbled");
  tap(view);
  EXPECT_THAT(log, ElementsAre("bubbled"));
  EXPECT_FALSE(observer);
}

TEST_F(DisplayTreeTest, MeasuresFollowChildrenAndWritingThemScales) {
  Sprite* group = stage().addNew<Sprite>().get();
  addBox(*group, {-10, 0, 20, 10});
  Sprite* mirrored = addBox(*group, {90, 0, 30, 40});
  // Mirrored about its left edge at 90, the box covers 60 to 90. Together with -10 to 10 that
  // makes a width of 100.
  mirrored->setScaleX(-1);
  EXPECT_EQ(group->localBounds(), (Rect{-10, 0, 100, 40}));
  group->setWidth(50);
  EXPECT_EQ(group->scaleX(), 0.5);
  // 90 - 30 = 60 in the group, halved to 30 on the stage.
  EXPECT_EQ(mirrored->localToGlobal({30, 40}), (Point{30, 40}));
  EXPECT_EQ(mirrored->globalToLocal({45, 0}), (Point{0, 0}));
  // A quarter turn stands the halved width up as the height; the sine and cosine leave a rounding
  // error.
  group->setRotation(90);
  EXPECT_NEAR(group->height(), 50, 1e-9);
}

TEST_F(DisplayTreeTest, TimersFireInOrderAlsoInTheBackground) {
  Timer once;
  Timer repeating;
  once.once(std::chrono::milliseconds{100}, {UNOWNED, [&] { log.emplace_back("forgotten"); }});
  // Starting a timer again replaces its earlier task, so "forgotten" never comes.
  once.once(std::chrono::milliseconds{250}, {UNOWNED, [&] { log.emplace_back("once"); }});
  repeating.repeat(std::chrono::milliseconds{100}, {UNOWNED, [&] {
                                                      log.emplace_back("tick");
                                                      // Ticks at 100 and 200, the single call at 250 and
                                                      // the tick at 300 make four entries. Stopping from
                                                      // inside its own call must hold for the rest of the
                                                      // second.
                                                      if (log.size() == 4) repeating.stop();
                                                    }});
  deactivate();
  skipSeconds(1);
  EXPECT_THAT(log, ElementsAre("tick", "tick", "once", "tick"));
}

TEST_F(DisplayTreeTest, TweensWaitEaseBendCompleteAndCanBeKilled) {
  Sprite* mover = stage().addNew<Sprite>().get();
  Tween::to(mover, 1, {.x = 100, .y = 0, .bezier = Point{50, 100}},
            {.delay = 0.5, .easing = ease::linear, .onComplete = {UNOWNED, [&] { log.emplace_back("done"); }}});
  Sprite* fader = stage().addNew<Sprite>().get();
  Tween::from(fader, 2, {.alpha = 0}, {.onComplete = {UNOWNED, [&] { log.emplace_back("killed"); }}});
  // A tween from a value applies it at once, without waiting for the first frame.
  EXPECT_EQ(fader->alpha(), 0);

  advanceMs(1000);
  // After the delay half of the way is done. On the curve that is x = 0.5 * 50 + 0.25 * 100 = 50
  // and y = 0.5 * 100 = 50, the control point pulling with weight 0.5.
  EXPECT_EQ(mover->position(), (Point{50, 50}));
  // A quarter of the time gives 1 - (1 - 0.25)^2 = 0.4375 if eased by a square, but half the time
  // is not what is checked here: the default easing must have reached 0.75.
  EXPECT_DOUBLE_EQ(fader->alpha(), 0.75);
  Tween::killTweensOf(fader);
  advanceMs(2000);
  EXPECT_EQ(mover->position(), (Point{100, 0}));
  // Killing leaves the value where it was, and the completion is not called.
  EXPECT_DOUBLE_EQ(fader->alpha(), 0.75);
  EXPECT_THAT(log, ElementsAre("done"));

  // The curve touches 1 at each landing and falls back in between, to 0.75 in the middle of the
  // first rebound.
  for (const double landing : {1 / 2.75, 2 / 2.75, 2.5 / 2.75, 1.0}) EXPECT_NEAR(ease::bounceOut(landing), 1, 1e-9);
  EXPECT_NEAR(ease::bounceOut(0), 0, 1e-9);
  EXPECT_NEAR(ease::bounceOut(1.5 / 2.75), 0.75, 1e-9);
}

}  // namespace
}  // namespace velmora
