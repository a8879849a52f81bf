/*
 * Wraps the "LoadingMovie" asset as a clip of ten frames per second and hands it to the game's
 * shared frame ticker on construction.
 */
#include "social/LoadingClip.h"

#include "base/net/AppDomainUtil.h"
#include "shell/Game.h"

namespace velmora {
namespace {

constexpr double FRAMES_PER_SECOND = 10;

}  // namespace

LoadingClip::LoadingClip() : MCMoive(AppDomainUtil::instantiate("LoadingMovie").get(), FRAMES_PER_SECOND) {
  Game::frameTicker().addElement(this);
}

}  // namespace velmora
