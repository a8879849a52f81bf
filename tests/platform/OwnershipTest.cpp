/*
 * Pins down the rules for object lifetime, callbacks, services and JSON records that the rest of
 * the platform builds on. A witness object logs its calls and its destruction, so most ownership
 * tests compare one log of what happened in which order. Objects dropped during an event are freed
 * after it, which is why these tests run their steps inside the event loop. The later tests cover
 * the runtime's services, errors within events, and lenient reading of records.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/core/Diagnostics.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Its methods take none, one or both of a listener's arguments, so the log shows which ones a
// callback passed on. The log is held by reference and must outlive the witness, whose destructor
// still writes to it.
struct Witness : Object {
  explicit Witness(std::vector<std::string>& log) : log(log) {}
  ~Witness() override { log.emplace_back("destroyed"); }

  void none() { log.emplace_back("none"); }
  void first(int number) const { log.push_back(std::to_string(number)); }
  void both(int number, const std::string& word) { log.push_back(std::to_string(number) + word); }

  std::vector<std::string>& log;
};

// The order matters: members are destroyed in reverse, so the runtime goes first and objects freed
// with it can still write to the log.
struct OwnershipTest : testing::Test {
  std::vector<std::string> log;
  Runtime runtime;
};

TEST_F(OwnershipTest, ADroppedObjectIsDeadAtOnceAndFreedAfterTheEvent) {
  service<EventLoop>().runEvent([&] {
    auto owner = make<Witness>(log);
    const Weak<Witness> observer = owner;
    const Callback<> callback{owner, &Witness::none};
    // With its last owner gone, the object counts as dead for the weak reference and the callback,
    // though its memory stays until the event ends. The callback then does nothing, which is why
    // "none" is absent from the log.
    owner = nullptr;
    EXPECT_FALSE(observer);
    callback();
    log.emplace_back("event over");
  });
  EXPECT_THAT(log, ElementsAre("event over", "destroyed"));
}

TEST_F(OwnershipTest, AnObjectThatFindsANewOwnerWithinTheEventSurvives) {
  Ref<Witness> owner = make<Witness>(log);
  service<EventLoop>().runEvent([&] {
    // The reference that exchange returns dies at the end of this statement, leaving the object
    // without an owner. The pointer remains usable because freeing waits for the end of the event,
    // and sharing it again calls that off.
    Witness* passing = std::exchange(owner, nullptr).get();
    owner = share(passing);
  });
  EXPECT_TRUE(log.empty());
}

// Hands itself to an owner from its constructor, after the argument of the constructor it delegates to made another
// object, before its own base was built.
struct Joiner : Object {
  explicit Joiner(std::vector<Ref<Object>>& owners) : Joiner(owners, make<Object>()) {}
  Joiner(std::vector<Ref<Object>>& owners, Ref<Object> made) {
    owners.push_back(std::move(made));
    // Works before the constructor has finished, so make must have registered the object by then,
    // and must not confuse it with the one made for the argument.
    owners.push_back(share(this));
  }

  // Part of a shared object but not itself created by make, so sharing it has to fail.
  Object member;
};

TEST_F(OwnershipTest, OnlyWhatMakeCreatedCanBeSharedAndFromItsConstructorOn) {
  std::vector<Ref<Object>> owners;
  const Ref<Joiner> joiner = make<Joiner>(owners);
  ASSERT_EQ(owners.size(), 2U);
  EXPECT_TRUE(owners[1] == joiner && share(joiner.get()) == joiner);
  EXPECT_TRUE(owners[0] != nullptr && owners[0] != joiner);

  Object local;
  // Neither object has a count of its own to join: one lives on the stack, the other inside the
  // joiner. A null pointer, in contrast, simply gives an empty reference.
  for (Object* unowned : {&local, &joiner->member}) EXPECT_THROW(share(unowned), std::logic_error) << unowned;
  EXPECT_EQ(share<Object>(nullptr), nullptr);
}

TEST_F(OwnershipTest, CallbacksTakeTheArgumentsTheyWantAndCompareByObjectAndMethod) {
  using Listener = Callback<int, const std::string&>;
  const auto one = make<Witness>(log);
  const auto other = make<Witness>(log);
  // Each listener is called with 7 and "up" and takes as many leading arguments as it declares;
  // the lambda logs -7 through the method that takes just the number.
  for (const Listener& listener : {Listener{one, &Witness::none}, Listener{one, &Witness::first},
                                   Listener{one, &Witness::both}, Listener{one, [&](int n) { one->first(-n); }}}) {
    listener(7, "up");
  }
  EXPECT_THAT(log, ElementsAre("none", "7", "7up", "-7"));
  // Equality looks at the object and the method, not at whether the callback keeps its object
  // alive.
  EXPECT_TRUE(Listener(one, &Witness::none) == Listener(one, &Witness::none).retained());
  EXPECT_FALSE(Listener(one, &Witness::none) == Listener(one, &Witness::both));
  EXPECT_FALSE(Listener(one, &Witness::none) == Listener(other, &Witness::none));

  // A function equals its copies only; a list that offers other parameters keeps the key of what it was given.
  const Listener function{one, [] {}};
  EXPECT_TRUE(function == Listener(function));
  EXPECT_FALSE(function == Listener(one, [] {}));
  // The tuple below holds a reference to the word, so the word must outlive the lambda that
  // returns it.
  static const std::string word = "!";
  // Makes a callback without parameters from one with two: the lambda supplies 3 and "!" when the
  // callback is called, hence "3!" in the log.
  const Callback<> offered =
      Listener(one, &Witness::both).offering<>([] { return std::tuple<int, const std::string&>(3, word); });
  log.clear();
  offered();
  EXPECT_THAT(log, ElementsAre("3!"));
  // The adapted callback still equals the original, despite the different parameter list.
  EXPECT_TRUE(offered == Listener(one, &Witness::both));
}

namespace services {
struct Forgotten {
  int value = 1;
};
// The flag is what lets the runtime make this service on demand; the struct above lacks it and has
// to be installed.
struct Defaulted {
  static constexpr bool MADE_ON_FIRST_USE = true;
  int value = 2;
};
}  // namespace services

TEST(RuntimeTest, OnlyAServiceWithADefaultOfItsOwnIsMadeWhenNobodyInstalledIt) {
  const Runtime runtime;
  try {
    service<services::Forgotten>();
    ADD_FAILURE() << "A service that nobody installed was made";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("No services::Forgotten has been installed"));
  }
  // Two lookups give the same address, so the service is made once and then kept.
  EXPECT_EQ(&service<services::Defaulted>(), &service<services::Defaulted>());
  EXPECT_EQ(service<services::Defaulted>().value, 2);
  // The failed lookup above leaves nothing behind that would stop a later installation.
  Runtime::current().install<services::Forgotten>(std::make_shared<services::Forgotten>(services::Forgotten{7}));
  EXPECT_EQ(service<services::Forgotten>().value, 7);
}

TEST(RuntimeTest, TheEndOfTheApplicationFreesAnObjectThatWaitsForItself) {
  struct Waiter : Witness {
    using Witness::Witness;
    Callback<> pending;
  };
  std::vector<std::string> log;
  {
    // Declared before the reference, so it is destroyed after it. By then the object is held by
    // its own callback alone, and the end of the runtime has to free it.
    const Runtime runtime;
    const auto waiter = make<Waiter>(log);
    // A retained callback owns its object, so the object now owns itself and its count cannot
    // reach zero by dropping references.
    waiter->pending = Callback<>(waiter, &Witness::none).retained();
  }
  EXPECT_THAT(log, ElementsAre("destroyed"));
}

TEST_F(OwnershipTest, AnErrorInAnEventIsReportedAndTheLoopGoesOn) {
  service<Diagnostics>().listen({UNOWNED, [&](const Problem& problem) { log.push_back(problem.text); }});
  const Callback<> finisher{UNOWNED, [&] { log.emplace_back("finished"); }};
  service<EventLoop>().runEvent([&] {
    // The same callback is queued twice but "finished" is logged once, so equal callbacks are
    // merged.
    service<EventLoop>().afterEvent(finisher);
    service<EventLoop>().afterEvent(finisher);
    // Calling through an empty reference throws. The loop reports the error first and then still
    // runs what was queued for after the event.
    Ref<Witness>()->none();
  });
  EXPECT_THAT(log, ElementsAre("Use of an empty reference", "finished"));
}

struct Sample {
  // A default other than zero shows whether a value was read or left alone.
  int count = 5;
  bool flag = false;
  std::optional<std::string> name;
  std::vector<double> shares;
  Json note;
  nlohmann::ordered_map<std::string, int> tally;

  // One list of fields serves both reading and writing, and its order is the order of the output.
  void fields(auto&& field) {
    field("count", count);
    field("flag", flag);
    field("name", name);
    field("shares", shares);
    field("note", note);
    field("tally", tally);
  }
};

TEST(JsonTest, RecordsReadLenientlyAndWriteInTableOrder) {
  // Texts and numbers are converted: " -3.9 " is cut to -3, 1e300 is held at the largest int, and
  // the number 12 becomes a name. A null or missing count keeps its 5, and a flag of 2 leaves
  // false. In a list, an unreadable element becomes 0.0 and keeps its place. An empty optional is
  // left out of the output, while a null note is written.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"flag":"1","count":" -3.9 ","name":12,"note":{"a":[]},"tally":{"b":"2","a":1}})",
       R"({"count":-3,"flag":true,"name":"12","shares":[],"note":{"a":[]},"tally":{"b":2,"a":1}})"},
      {R"({"count":1e300,"flag":2,"shares":["0.5",{}],"tally":[3]})",
       R"({"count":2147483647,"flag":false,"shares":[0.5,0.0],"note":null,"tally":{}})"},
      {R"({"count":null,"shares":7,"name":null})", R"({"count":5,"flag":false,"shares":[],"note":null,"tally":{}})"},
      {R"([1,2])", R"({"count":5,"flag":false,"shares":[],"note":null,"tally":{}})"},
  };
  for (const auto& [input, output] : cases) {
    EXPECT_EQ(json::dump(json::write(json::read<Sample>(*json::parse(input)))), output);
  }
  EXPECT_FALSE(json::parse("{oops"));
  // Well-formed, but nested 5000 deep, so the parser must refuse by depth and not by syntax.
  EXPECT_FALSE(json::parse(std::string(5000, '[') + std::string(5000, ']')));
}

}  // namespace
}  // namespace velmora
