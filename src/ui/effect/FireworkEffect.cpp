/*
 * Puts a fixed set of firework clips on the container and drives them with the game's frame
 * ticker. The list of movies is what `deactivate` uses to undo both steps.
 */
#include "ui/effect/FireworkEffect.h"

#include <cmath>

#include "base/movie/MCMoive.h"
#include "base/net/AppDomainUtil.h"
#include "config/Config.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "shell/Game.h"

namespace velmora {
namespace {

struct Firework {
  std::string_view symbol;
  double scale;
  Point position;
};

/// Around a popup in the middle of a screen 960 wide, and clear of its texts.
constexpr Firework FIREWORKS[] = {
    {"FireworkRed", 1.3, {-120, -80}},  {"FireworkBlue", 1.3, {400, -110}}, {"FireworkYellow", 1.8, {620, 80}},
    {"FireworkYellow", 1.4, {40, 400}}, {"FireworkBlue", 1.6, {450, 400}},
};

constexpr double SLOWEST_RATE = 10;
constexpr double RATE_SPREAD = 5;

}  // namespace

void FireworkEffect::activate(Sprite* container) {
  // Half the extra width: a screen 200 wider than `ORIGIN_WIDTH` moves every firework 100 to the
  // right.
  const Point centring{(Config::DEVICE().width() - DeviceConfig::ORIGIN_WIDTH) / 2.0, 0};
  for (const auto& [symbol, scale, position] : FIREWORKS) {
    // Whole numbers from 10 upwards: a random value of 0.5 gives 10 + round(2.5) = 13.
    const double rate = SLOWEST_RATE + std::round(service<Random>().next() * RATE_SPREAD);
    auto movie = container->addNew<MCMoive>(AppDomainUtil::instantiate(symbol).get(), rate);
    movie->setScale(scale);
    movie->moveTo(position + centring);
    Game::frameTicker().addElement(movies.emplace_back(movie));
  }
}

void FireworkEffect::deactivate() {
  // Takes the list away first, so a second call finds it empty and does nothing.
  for (const auto& movie : std::exchange(movies, {})) {
    Game::frameTicker().removeElement(movie);
    movie->removeFromParent();
  }
}

}  // namespace velmora
