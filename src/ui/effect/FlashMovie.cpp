/*
 * Plays a clip for one pass: `playOnce` puts it on the container and the frame ticker, and the
 * `completed` signal calls `leave`, which stops it and takes it off both.
 */
#include "ui/effect/FlashMovie.h"

#include "base/net/AppDomainUtil.h"
#include "shell/Game.h"

namespace velmora {

FlashMovie::FlashMovie(std::string_view symbol, double framesPerSecond, Point position)
    : MCMoive(AppDomainUtil::instantiate(symbol).get(), framesPerSecond) {
  moveTo(position);
  setInteractive(false);
  completed.add({this, &FlashMovie::leave});
}

void FlashMovie::playOnce(Sprite* container) {
  container->addChild(this);
  play();
  Game::frameTicker().addElement(this);
}

void FlashMovie::leave() {
  stop();
  removeFromParent();
  Game::frameTicker().removeElement(this);
}

}  // namespace velmora
