/*
 * Drives a PopupManager on a layer of the test stage and checks its queue, stack, masks and
 * delays. The fixture names four plain popups and has a journal note their closings, while
 * onScreen() turns the layer's children into a short string, so that a test compares the whole
 * order at once. A queued popup waits for the screen to be free; a stacked one lies over those
 * already open.
 */
#include <gtest/gtest.h>

#include "base/popup/ColorPopupMasker.h"
#include "base/popup/PopupManager.h"
#include "base/utils/DrawUtil.h"
#include "support/Driver.h"
#include "tests/base/Journal.h"

namespace velmora {
namespace {

struct PlainPopup : PopupBase {
  void display(Sprite* container) override { container->addChild(this); }
};

struct PopupManagerTest : testing::Test, Driver {
  PopupManagerTest() {
    start();
    layer = stage().addNew<Sprite>().get();
    manager = make<PopupManager>(layer);
    // onScreen() tells a popup from a mask by whether it has a name, so the names must be set
    // before anything opens.
    for (const auto& [popup, name] : {std::pair{a, "a"}, {b, "b"}, {c, "c"}, {d, "d"}}) {
      popup->setName(name);
      popup->closed.add({&closings, closings.noting(name)});
    }
  }

  /// Bottom first; "#" is the dimming mask and "_" the invisible one.
  std::string onScreen() const {
    std::string line;
    for (const auto& child : layer->children())
      line += !child->name().empty() ? child->name() : child->alpha() > 0 ? "#" : "_";
    return line;
  }

  Journal closings;
  Sprite* layer;
  Ref<PopupManager> manager;
  Ref<PopupBase> a = make<PlainPopup>(), b = make<PlainPopup>(), c = make<PlainPopup>(), d = make<PlainPopup>();
};

TEST_F(PopupManagerTest, AnInterruptingPopupWaitsBehindThoseAlreadyQueued) {
  manager->popup(a.get());
  manager->addToQueue(b.get());
  manager->addToQueueFirst(c.get());
  EXPECT_EQ(onScreen(), "#a");
  // popup() closes a at once, yet d goes to the end of the queue, which then runs c, b, d.
  manager->popup(d.get());
  for (const auto& popup : {c, b, d}) {
    EXPECT_EQ(onScreen(), "#" + popup->name());
    popup->close();
  }
  EXPECT_EQ(onScreen(), "_");
}

TEST_F(PopupManagerTest, TheMaskLiesDirectlyBeneathTheTopOfTheStack) {
  manager->addToStack(a.get());
  manager->addToStack(b.get(), {.mask = false});
  EXPECT_EQ(onScreen(), "a_b");
  // A mask with alpha 0 still takes the pointer.
  EXPECT_NE(dynamic_cast<ColorPopupMasker*>(stage().targetAt({900, 600})), nullptr);
  manager->addToStack(c.get(), {.mask = false, .block = false});
  EXPECT_EQ(onScreen(), "abc");
  c->close();
  // With c and a gone, b is on top again and its own options count, so the invisible mask returns
  // beneath it.
  a->close();
  EXPECT_EQ(onScreen(), "_b");
}

TEST_F(PopupManagerTest, AStackClosesBottomFirstAndThenTheQueueMovesOn) {
  manager->addToStack(a.get());
  manager->addToStack(b.get());
  manager->addToStack(c.get(), {.closeStack = true});
  manager->addToQueue(d.get());
  // closeStack on c takes the rest of the stack along, from the bottom up; d opens only once the
  // stack is empty.
  c->close();
  EXPECT_EQ(closings.take(), "c a b");
  EXPECT_EQ(onScreen(), "#d");
  manager->removeAll();
  EXPECT_EQ(onScreen(), "_");
}

TEST_F(PopupManagerTest, APopupOpenedByAClosingOneIsMaskedAndTracked) {
  a->closed.add({&closings, [&] { manager->addToStack(b.get()); }});
  manager->popup(a.get());
  // Closing a for c runs a's listener, which stacks b. That takes the screen first, and c stays
  // queued until b closes.
  manager->popup(c.get());
  EXPECT_EQ(onScreen(), "#b");
  b->close();
  EXPECT_EQ(onScreen(), "#c");
}

TEST_F(PopupManagerTest, APopupThatClosesItselfMayInterruptFromItsOwnListener) {
  a->closed.add({&closings, [&] { manager->popup(b.get()); }});
  manager->popup(a.get());
  a->close();
  manager->addToQueue(c.get());
  EXPECT_EQ(onScreen(), "#b");
  EXPECT_EQ(closings.take(), "a");
}

TEST_F(PopupManagerTest, APopupClosedWhileItWaitsNeverOpens) {
  manager->popup(a.get(), {.delay = 100});
  manager->addToQueue(b.get());
  manager->addToQueue(c.get());
  a->close();
  b->close();
  advanceMs(100);
  EXPECT_EQ(onScreen(), "#c");
}

TEST_F(PopupManagerTest, DelaysBelongToTheirOwnRequest) {
  manager->popup(a.get(), {.delay = 100, .die = 500});
  manager->addToQueue(b.get());
  advanceMs(99);
  EXPECT_EQ(onScreen(), "");
  advanceMs(1);
  manager->addToStack(c.get());
  EXPECT_EQ(onScreen(), "a#c");
  // a dies at 600 ms, 500 ms after it opened. b stays queued because c is still on the stack, and
  // c does not inherit a's time limit.
  advanceMs(500);
  EXPECT_EQ(onScreen(), "#c");
}

TEST_F(PopupManagerTest, WhileDisabledRequestsAreDroppedAndNothingOpens) {
  manager->popup(a.get(), {.delay = 100});
  manager->setEnable(false);
  manager->popup(b.get());
  manager->addToQueue(c.get());
  manager->addToStack(d.get());
  advanceMs(200);
  EXPECT_EQ(onScreen(), "");
  manager->setEnable(true);
  // a was accepted before the switch and its delay has run out, so it opens at once; the three
  // later requests never turn up.
  EXPECT_EQ(onScreen(), "#a");
  a->close();
  EXPECT_EQ(onScreen(), "_");
}

TEST_F(PopupManagerTest, InputStaysBlockedUntilTheLastPopupHasGone) {
  bool pressedBeneath = false;
  auto beneath = stage().addNew<Sprite>();
  stage().setChildIndex(beneath.get(), 0);
  DrawUtil::fillRect(beneath->graphics(), 0, stage().stageWidth(), stage().stageHeight());
  beneath->addEventListener(PointerEvent::PRESS, {UNOWNED, [&] { pressedBeneath = true; }});
  for (const PopupOptions options : {PopupOptions{}, {.mask = false}}) {
    manager->popup(a.get(), options);
    a->close();
    EXPECT_EQ(onScreen(), "_");
    tap({10, 10});
    EXPECT_FALSE(pressedBeneath) << "The quick taps after the close are caught";
    // The advances of a round add up to 51 ms less than CLOSING_BLOCK_MS; the taps in between have
    // to use up the rest.
    advanceMs(PopupManager::CLOSING_BLOCK_MS - 4 * 17);
    tap({10, 10});
    EXPECT_FALSE(pressedBeneath) << "The quick taps after the close are caught";
    advanceMs(17);
    EXPECT_EQ(onScreen(), "");
    tap({10, 10});
    EXPECT_TRUE(std::exchange(pressedBeneath, false));
  }
  manager->popup(b.get(), {.mask = false, .block = false});
  b->close();
  EXPECT_EQ(onScreen(), "") << "A popup that blocked nothing leaves nothing behind";
}

}  // namespace
}  // namespace velmora
