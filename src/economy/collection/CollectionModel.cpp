/*
 * Runs the bag's countdown from a saved start time, so that time away from the game counts too.
 */
#include "economy/collection/CollectionModel.h"

#include "config/Config.h"
#include "platform/core/Text.h"
#include "shell/Game.h"

namespace velmora {

void CollectionModel::reset(const Json& section) {
  fill(section);
  save();
}

void CollectionModel::start(bool restart, int homeValue) {
  if (restart) {
    // If an earlier countdown lasted 600 and this home value gives 400, the new one lasts 600.
    const int duration = std::max(Config::COLLECTION().getTimeDuration(homeValue), record.maxTimeDuration);
    record = {.startAt = Game::now(), .timeDuration = duration, .maxTimeDuration = duration};
    save();
  }
  if (record.isCompleted) return;
  // Added before the first tick, which removes it again if the time is already up.
  Game::secondTicker().addMethod({this, &CollectionModel::tick});
  tick();
}

void CollectionModel::tick() {
  const double end = static_cast<double>(record.startAt) + record.timeDuration;
  _leftTime = std::max(0, truncateToInt(end - static_cast<double>(Game::now())));
  if (_leftTime == 0) complete();
  ticked.dispatch();
}

void CollectionModel::complete() {
  Game::secondTicker().removeMethod({this, &CollectionModel::tick});
  record.isCompleted = true;
  // A listener sets the coins here, so the save has to follow.
  completed.dispatch();
  save();
}

}  // namespace velmora
