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
    layer = stage().addNew<Sprite>();
    manager = make<PopupManager>(layer);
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
  manager->popup(a);
  manager->addToQueue(b);
  manager->addToQueueFirst(c);
  EXPECT_EQ(onScreen(), "#a");
  manager->popup(d);
  for (const auto& popup : {c, b, d}) {
    EXPECT_EQ(onScreen(), "#" + popup->name());
    popup->close();
  }
  EXPECT_EQ(onScreen(), "_");
}

TEST_F(PopupManagerTest, TheMaskLiesDirectlyBeneathTheTopOfTheStack) {
  manager->addToStack(a);
  manager->addToStack(b, {.mask = false});
  EXPECT_EQ(onScreen(), "a_b");
  EXPECT_NE(dynamic_cast<ColorPopupMasker*>(stage().targetAt({900, 600})), nullptr);
  manager->addToStack(c, {.mask = false, .block = false});
  EXPECT_EQ(onScreen(), "abc");
  c->close();
  a->close();
  EXPECT_EQ(onScreen(), "_b");
}

TEST_F(PopupManagerTest, AStackClosesBottomFirstAndThenTheQueueMovesOn) {
  manager->addToStack(a);
  manager->addToStack(b);
  manager->addToStack(c, {.closeStack = true});
  manager->addToQueue(d);
  c->close();
  EXPECT_EQ(closings.take(), "c a b");
  EXPECT_EQ(onScreen(), "#d");
  manager->removeAll();
  EXPECT_EQ(onScreen(), "_");
}

TEST_F(PopupManagerTest, APopupOpenedByAClosingOneIsMaskedAndTracked) {
  a->closed.add({&closings, [&] { manager->addToStack(b); }});
  manager->popup(a);
  manager->popup(c);
  EXPECT_EQ(onScreen(), "#b");
  b->close();
  EXPECT_EQ(onScreen(), "#c");
}

TEST_F(PopupManagerTest, APopupThatClosesItselfMayInterruptFromItsOwnListener) {
  a->closed.add({&closings, [&] { manager->popup(b); }});
  manager->popup(a);
  a->close();
  manager->addToQueue(c);
  EXPECT_EQ(onScreen(), "#b");
  EXPECT_EQ(closings.take(), "a");
}

TEST_F(PopupManagerTest, APopupClosedWhileItWaitsNeverOpens) {
  manager->popup(a, {.delay = 100});
  manager->addToQueue(b);
  manager->addToQueue(c);
  a->close();
  b->close();
  advanceMs(100);
  EXPECT_EQ(onScreen(), "#c");
}

TEST_F(PopupManagerTest, DelaysBelongToTheirOwnRequest) {
  manager->popup(a, {.delay = 100, .die = 500});
  manager->addToQueue(b);
  advanceMs(99);
  EXPECT_EQ(onScreen(), "");
  advanceMs(1);
  manager->addToStack(c);
  EXPECT_EQ(onScreen(), "a#c");
  advanceMs(500);
  EXPECT_EQ(onScreen(), "#c");
}

TEST_F(PopupManagerTest, WhileDisabledRequestsAreDroppedAndNothingOpens) {
  manager->popup(a, {.delay = 100});
  manager->setEnable(false);
  manager->popup(b);
  manager->addToQueue(c);
  manager->addToStack(d);
  advanceMs(200);
  EXPECT_EQ(onScreen(), "");
  manager->setEnable(true);
  EXPECT_EQ(onScreen(), "#a");
  a->close();
  EXPECT_EQ(onScreen(), "_");
}

TEST_F(PopupManagerTest, InputStaysBlockedUntilTheLastPopupHasGone) {
  bool pressedBeneath = false;
  auto* beneath = stage().addNew<Sprite>();
  stage().setChildIndex(beneath, 0);
  DrawUtil::fillRect(beneath->graphics(), 0, stage().stageWidth(), stage().stageHeight());
  beneath->addEventListener(PointerEvent::PRESS, {UNOWNED, [&] { pressedBeneath = true; }});
  for (const PopupOptions options : {PopupOptions{}, {.mask = false}}) {
    manager->popup(a, options);
    a->close();
    EXPECT_EQ(onScreen(), "_");
    tap({10, 10});
    EXPECT_FALSE(pressedBeneath) << "The quick taps after the close are caught";
    advanceMs(PopupManager::CLOSING_BLOCK_MS - 4 * 17);
    tap({10, 10});
    EXPECT_FALSE(pressedBeneath) << "The quick taps after the close are caught";
    advanceMs(17);
    EXPECT_EQ(onScreen(), "");
    tap({10, 10});
    EXPECT_TRUE(std::exchange(pressedBeneath, false));
  }
  manager->popup(b, {.mask = false, .block = false});
  b->close();
  EXPECT_EQ(onScreen(), "") << "A popup that blocked nothing leaves nothing behind";
}

}  // namespace
}  // namespace velmora
