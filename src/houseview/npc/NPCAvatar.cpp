/*
 * Shows a resident as a clip picked by its id and facing, and moves it along one iso axis at a
 * time. A new resident or facing replaces the whole clip through showClip. The walk knows no
 * obstacles: the caller steps forward, tests the new place and steps back if it is taken.
 */
#include "houseview/npc/NPCAvatar.h"

#include "base/movie/MCMoive.h"
#include "base/net/AppDomainUtil.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/display/Clip.h"

namespace velmora {
namespace {

constexpr double MAX_DICTANCE = 200;
constexpr double TURN_RATE = 0.5;
constexpr int FRAME_RATE = 10;
constexpr int HEIGHT_CELLS = 10;

}  // namespace

NPCAvatar::NPCAvatar(NPCData* data)
    : _data(share(data)), _direction(static_cast<Direction>(service<Random>().below(4))) {
  setIsoSize({FOOTPRINT.xSize * CELL_SIZE, FOOTPRINT.ySize * CELL_SIZE, HEIGHT_CELLS * CELL_SIZE});
  setInputEnabled(true);
  setChildInputEnabled(false);
  showClip();
}

void NPCAvatar::reset(NPCData* data) {
  if (data == nullptr || data->id() == _data->id()) return;
  _data = share(data);
  showClip();
}

void NPCAvatar::turnAtRandom() { turn(nextDirection(_direction, 1 + service<Random>().below(3))); }

void NPCAvatar::turn(Direction direction) {
  // Turning to the direction it already faces keeps the running clip and the distance walked so
  // far.
  if (std::exchange(_direction, direction) == direction) return;
  walked = 0;
  showClip();
}

void NPCAvatar::moveForward(double step) {
  // Below 200 units it goes straight on. From there each call has about an even chance to turn,
  // and a call that turns does not move the avatar.
  if (walked >= MAX_DICTANCE && service<Random>().next() <= TURN_RATE) return turnAtRandom();
  advance(step);
}

void NPCAvatar::tick(std::chrono::milliseconds elapsed) { movie->tick(elapsed); }

void NPCAvatar::advance(double step) {
  IsoPoint point = isoPosition();
  const bool alongX = _direction == Direction::EAST || _direction == Direction::WEST;
  const bool towardViewer = _direction == Direction::EAST || _direction == Direction::SOUTH;
  (alongX ? point.x : point.y) += towardViewer ? step : -step;
  setIsoPosition(point);
  // A step back counts negative, so a blocked step adds nothing: 5 - 5 = 0.
  walked += step;
}

// East is south mirrored, and west north.
void NPCAvatar::showClip() {
  const bool towardViewer = _direction == Direction::EAST || _direction == Direction::SOUTH;
  removeChildren();
  movie = addNew<MCMoive>((AppDomainUtil::instantiate(_data->id() + (towardViewer ? "_s" : "_n"))).get(), FRAME_RATE);
  movie->setScaleX(_direction == Direction::EAST || _direction == Direction::WEST ? -1 : 1);
}

}  // namespace velmora
