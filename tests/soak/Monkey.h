// Plays the real game at random, against the real stand-in server behind a network that can be made to fail.
#pragma once

#include "platform/core/Random.h"
#include "server/StandInServer.h"
#include "support/HouseDriver.h"

namespace velmora::soak {

class Monkey : public HouseDriver {
 public:
  explicit Monkey(std::uint64_t seed);

  /// A player of level 12 with the showpiece, a full purse and things in the storage.
  void givenAdvancedSave();
  /// One tap, drag, key or wait.
  void step();
  /// Whether the player has the run of the house: no popup, no panel, and no guide that holds the controls.
  bool isFree() const;

  Random random;
  /// The shares of the requests that get no answer, and of the replies that are damaged.
  double failures = 0;
  double damage = 0;
  int damagedReplies = 0;

 private:
  Response answer(const HttpRequest& request);
  Point anyPoint() { return {random.next() * stage().stageWidth(), random.next() * stage().stageHeight()}; }
  /// On a control, a marker or an item that a press would reach; anywhere when it finds none.
  Point anyTarget();
  void lookForTheHouse();

  std::atomic<std::int64_t> serverTime = START_TIME;
  server::StandInServer standIn;
};

}  // namespace velmora::soak
