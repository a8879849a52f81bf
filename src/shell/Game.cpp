/*
 * Gives code without injected members one shared State object to go through, which holds both the
 * injected services and the three flags. The service accessors dereference Inject members that
 * initialize fills, so it has to run before them, and now() depends on it in the same way. The
 * flags are plain members with defaults. The version comparison touches no state.
 */
#include "shell/Game.h"

#include <vector>

#include "base/framework/IInjector.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace velmora::Game {
namespace {

struct State final : Injectable {
  static constexpr bool MADE_ON_FIRST_USE = true;
  Inject<IInjector> injector{this};
  Inject<ITickEngine> frameTicker{this};
  Inject<SecondTickEngine> secondTicker{this};
  Inject<ServerClock> serverClock{this};
  Inject<PopupManager> popupManager{this};
  bool isAtHome = true;
  bool isVIP = false;
  bool inBackground = false;
};

State& state() { return service<State>(); }

/// Without trailing zeros, so that 1.2 and 1.2.0 are equal.
std::vector<int> versionNumbers(std::string_view version) {
  std::vector<int> numbers;
  for (const auto& piece : split(version, ".")) numbers.push_back(json::toInt(piece));
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  // A version made of zeros alone, such as 0.0, ends as an empty vector, which compares below a
  // non-empty one.
  return numbers;
}

}  // namespace

void initialize(IInjector& injector) { injector.injectInto(&state()); }

IInjector& injector() { return *state().injector; }

ITickEngine& frameTicker() { return *state().frameTicker; }

SecondTickEngine& secondTicker() { return *state().secondTicker; }

ServerClock& serverClock() { return *state().serverClock; }

PopupManager& popupManager() { return *state().popupManager; }

std::int64_t now() { return serverClock().getTime(); }

bool isAtHome() { return state().isAtHome; }

void setIsAtHome(bool atHome) { state().isAtHome = atHome; }

bool isVIP() { return state().isVIP; }

void setIsVIP(bool vip) { state().isVIP = vip; }

bool inBackground() { return state().inBackground; }

void setInBackground(bool background) { state().inBackground = background; }

// Vectors compare from the left, so 1.10 beats 1.9 because 10 > 9, and 1.2.1 beats 1.2 because the
// shorter one is its prefix. Equal versions give false.
bool versionALargerThanB(std::string_view a, std::string_view b) { return versionNumbers(a) > versionNumbers(b); }

}  // namespace velmora::Game
