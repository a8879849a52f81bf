// A small application, a shop with one button, goes the whole road from a tap to the view.
#include <gmock/gmock.h>

#include "base/framework/ContextBase.h"
#include "base/framework/ContextError.h"
#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/ICommandMap.h"
#include "base/framework/IMediatorMap.h"
#include "base/framework/InjectorAdapter.h"
#include "base/framework/MediatorBase.h"
#include "base/game/GameViewBase.h"
#include "base/utils/DrawUtil.h"
#include "support/Driver.h"
#include "tests/base/Journal.h"

namespace velmora {
namespace {

// It has to bubble, because a view emits it and listeners further up may want it. Inside this
// class BUY means the event type; outside, the bare name is the message type below.
struct BuyEvent : Event {
  static constexpr EventType<BuyEvent> BUY{"buy"};

  BuyEvent(EventType<BuyEvent> type, int price) : Event(type, Bubbles::YES), price(price) {}

  int price;
};

constexpr MessageType<BuyEvent> BUY;

struct Purse : Object {
  // The purse is the target of its own signal, by which CountCommand recognises it.
  Signal changed{this};
  int coins = 100;
};

struct ShopView : Sprite {
  ShopView() {
    DrawUtil::fillRect(graphics(), 0, 50, 50);
    addEventListener(PointerEvent::CLICK, {this, [this] { emit(BuyEvent::BUY, 30); }});
  }

  int shownCoins = 0;
  FrameworkViewActivator activator{this};
};

// The injected fields are already filled when onRegister runs, as it uses all three. When the view
// leaves, the clean functions run before onRemove.
struct ShopMediator : MediatorBase {
  void onRegister() override {
    log->note("register");
    bindEventToMessage(view, BuyEvent::BUY, BUY);
    addSignalListener(purse->changed, {this, &ShopMediator::refresh});
    addCleanFuncion(log->noting("clean"));
    // Shows the present coins at once; without it the view would stay at 0 until the purse
    // changes.
    refresh();
  }
  void onRemove() override { log->note("remove"); }
  void refresh() { view->shownCoins = purse->coins; }

  Inject<ShopView> view{this};
  Inject<Purse> purse{this};
  Inject<Journal> log{this};
};

struct BuyCommand : ICommand {
  void execute() override { pay(); }
  void pay() {
    // The coins change before the signal goes out, because its listeners read them from the purse.
    purse->coins -= event->price;
    purse->changed.dispatch();
  }

  Inject<BuyEvent> event{this};
  Inject<Purse> purse{this};
};

// The timer and its callback belong to the command, so the command and its event have to live on
// after execute() has returned.
struct BuyLaterCommand : BuyCommand {
  void execute() override { timer.once(std::chrono::seconds{1}, {this, &BuyCommand::pay}); }

  Timer timer;
};

/// Notes its payload, which a message may lack, and halves a price above 10 in a message of its own.
struct HaggleCommand : ICommand {
  void execute() override {
    // The nested message is handled in full before this command notes its own price. A price of 40
    // sends 20, which sends 10, and the journal reads "10 20 40".
    if (event && event->price > 10) bus->dispatch(BUY, make<BuyEvent>(BuyEvent::BUY, event->price / 2).get());
    log->note(event ? std::to_string(event->price) : "nothing");
  }

  Inject<BuyEvent> event{this, Injection::OPTIONAL};
  Inject<MessageBus> bus{this};
  Inject<Journal> log{this};
};

struct CountCommand : ICommand {
  void execute() override { log->note(signal->target() == purse.get() ? "counted" : "?"); }

  Inject<Signal> signal{this};
  Inject<Purse> purse{this};
  Inject<Journal> log{this};
};

// Sets up the framework as soon as it is built and opens the inherited maps, injector and bus to
// the tests.
struct Context : ContextBase {
  explicit Context(GameViewBase* view) { setUpFramework(view); }

  using ContextBase::commandMap;
  using ContextBase::injector;
  using ContextBase::mediatorMap;
  using ContextBase::messageBus;
};

// The order matters: the stage has to run before the game view is put on it, and the context is
// built around that view. The purse lives on in the injector, so the fixture keeps a plain
// pointer.
struct FrameworkTest : testing::Test, Driver {
  FrameworkTest() {
    start();
    game = stage().addNew<GameViewBase>().get();
    context = make<Context>(game);
    purse = context->injector->mapValue(make<Purse>());
    context->injector->mapValue(&log);
  }

  // Declared before the context and so destroyed after it, since the injector is given the address
  // of this member.
  Journal log;
  GameViewBase* game;
  Ref<Context> context;
  Purse* purse;
};

TEST_F(FrameworkTest, ATapGoesThroughCommandAndModelBackToTheView) {
  context->mediatorMap->mapView<ShopView, ShopMediator>();
  context->commandMap->map<BuyCommand>(BUY);
  // Mapping the command twice must not charge twice: two taps at 30 leave 40 of the 100 coins.
  context->commandMap->map<BuyCommand>(BUY);
  // The last argument maps the command for one signal. "counted" appears once for two taps, and
  // the mapping is gone afterwards.
  context->commandMap->mapSignal<CountCommand>(purse->changed, true);
  auto shop = game->uiLayer()->addNew<ShopView>();

  tap(shop.get());
  tap(shop.get());
  EXPECT_EQ(shop->shownCoins, 40);
  EXPECT_EQ(log.take(), "register counted");
  EXPECT_FALSE(context->commandMap->hasSignalCommand<CountCommand>(purse->changed));

  context->commandMap->unmap<BuyCommand>(BUY);
  tap(shop.get());
  EXPECT_EQ(purse->coins, 40);
}

TEST_F(FrameworkTest, AViewMayLeaveInTheMiddleOfItsEventWhileItsCommandWaits) {
  context->mediatorMap->mapView<ShopView, ShopMediator>();
  context->commandMap->map<BuyLaterCommand>(BUY);
  // Held weakly, so that the test does not keep the view alive itself.
  const Weak<ShopView> shop = game->uiLayer()->addNew<ShopView>();
  context->messageBus->addListener(BUY, {shop.get(), &ShopView::removeFromParent});

  tap(shop.get());
  EXPECT_EQ(log.take(), "register clean remove");
  EXPECT_FALSE(shop);
  // The mediator's listener on the purse has to go with the view, or it would refresh a view that
  // no longer exists.
  EXPECT_EQ(purse->changed.numListeners(), 0);
  // The view and its mediator are gone, yet the waiting command still pays 30 from the event it
  // kept.
  advanceMs(1000);
  EXPECT_EQ(purse->coins, 70);
}

TEST_F(FrameworkTest, EachCommandGetsItsOwnPayloadUnlessThatClassIsMapped) {
  context->commandMap->map<HaggleCommand>(BUY);
  context->messageBus->dispatch(BUY, make<BuyEvent>(BuyEvent::BUY, 40).get());
  context->messageBus->dispatch(BUY);
  // From here on the mapped event wins over the payload: the message carries 3, but the command
  // notes 7.
  context->injector->mapValue(make<BuyEvent>(BuyEvent::BUY, 7));
  context->messageBus->dispatch(BUY, make<BuyEvent>(BuyEvent::BUY, 3).get());
  EXPECT_EQ(log.take(), "10 20 40 nothing 7");
}

TEST_F(FrameworkTest, OnlyTheExactClassInsideTheGameViewIsMediated) {
  // It inherits the activator and all the behaviour of ShopView, but a mapping does not extend to
  // derived classes.
  struct OtherShop : ShopView {};
  context->mediatorMap->mapView<ShopView, ShopMediator>();
  // The lambda needs its own parentheses, because the macro would otherwise split its arguments at
  // the comma between the two template arguments.
  EXPECT_THAT(
      ([&] { context->mediatorMap->mapView<ShopView, ShopMediator>(); }),
      testing::ThrowsMessage<ContextError>(testing::ContainsRegex("already been mapped.* - \\[class .*ShopMediator]")));

  game->uiLayer()->addNew<OtherShop>();
  // The right class, but outside the game view, so it gets no mediator until it is moved into a
  // layer.
  auto shop = stage().addNew<ShopView>();
  EXPECT_EQ(log.take(), "");
  game->uiLayer()->addChild(shop.get());
  // A move between layers counts as leaving and coming back, so the view gets a new registration.
  game->popupLayer()->addChild(shop.get());
  EXPECT_EQ(log.take(), "register clean remove register");
  EXPECT_EQ(context->injector->getInstance<ShopMediator>(), context->mediatorMap->retrieveMediator(shop.get()));
  // The view can be injected into its mediator, but it does not stay mapped afterwards.
  EXPECT_FALSE(context->injector->hasMapping<ShopView>());
}

// The signal is dispatched while the view is off the stage, and its mediator still listens and
// sets 5. Coming back causes no second registration.
TEST_F(FrameworkTest, AKeptMediatorServesItsViewThroughItsAbsence) {
  context->mediatorMap->mapView<ShopView, ShopMediator>({.autoRemove = false});
  const Ref<ShopView> shop = game->uiLayer()->addNew<ShopView>();
  shop->removeFromParent();
  purse->coins = 5;
  purse->changed.dispatch();
  game->uiLayer()->addChild(shop.get());
  EXPECT_EQ(shop->shownCoins, 5);
  EXPECT_EQ(log.take(), "register");
}

struct Egg;
struct Hen : Object, Injectable {
  Inject<Egg> egg{this};
  Inject<IGameView> view{this};
};
struct Egg : Object, Injectable {
  Inject<Hen> hen{this};
  Inject<Object> baseClass{this, Injection::OPTIONAL};
};

// Each needs the other, so a singleton has to be known to the injector before its own fields are
// filled; otherwise building the hen would never end.
TEST_F(FrameworkTest, SingletonsMayNameEachOtherAndAreServedByExactClass) {
  IInjector& injector = *context->injector;
  injector.mapSingleton<Hen>();
  injector.mapSingleton<Egg>();
  Hen* hen = injector.getInstance<Hen>();
  EXPECT_EQ(hen->egg->hen.get(), hen);
  EXPECT_EQ(hen->view->popupLayer(), game->popupLayer());
  // Hen is an Object and is mapped, but only under its own class, so a field asking for Object
  // stays empty.
  EXPECT_FALSE(hen->egg->baseClass);

  // The child asks its parent for what it lacks: its new egg gets the parent's hen, and unmapping
  // the hen in the parent takes it from the child too.
  const auto child = dynamic_cast<InjectorAdapter&>(injector).createChild();
  EXPECT_EQ(child->instantiate<Egg>()->hen.get(), hen);
  injector.unmap<Hen>();
  EXPECT_FALSE(child->hasMapping<Hen>());
}

// Declared but never defined: the error can name a class of which nothing else is known.
struct Ledger;

struct AuditCommand : ICommand {
  void execute() override { log->note("audited"); }

  Inject<Ledger> ledger{this};
  Inject<BuyEvent> event{this};
  Inject<Journal> log{this};
};

TEST_F(FrameworkTest, WhatNobodyMappedIsNamedWhenTheObjectIsBuiltUnlessItsFieldMayStayEmpty) {
  context->commandMap->map<AuditCommand>(BUY);
  EXPECT_THAT([&] { context->messageBus->dispatch(BUY, make<BuyEvent>(BuyEvent::BUY, 1).get()); },
              testing::ThrowsMessage<std::logic_error>(
                  testing::StrEq("Nothing is mapped for what AuditCommand needs: Ledger")));
  // Without a payload the event is missing as well, and one error names both fields. In neither
  // case does execute() run.
  EXPECT_THAT([&] { context->messageBus->dispatch(BUY); },
              testing::ThrowsMessage<std::logic_error>(
                  testing::StrEq("Nothing is mapped for what AuditCommand needs: Ledger, BuyEvent")));
  EXPECT_EQ(log.take(), "");

  context->injector->mapSingleton<Hen>();
  context->injector->mapSingleton<Egg>();
  const Egg* egg = context->injector->getInstance<Egg>();
  // An optional field raises no error while the object is built, only when it is used empty.
  EXPECT_THAT([&] { return egg->baseClass->isShared(); },
              testing::ThrowsMessage<std::logic_error>(testing::StrEq("Nothing was injected for Object")));
}

}  // namespace
}  // namespace velmora
