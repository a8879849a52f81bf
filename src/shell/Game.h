// What every part of the game reaches without injection: the clocks, the popup manager and three flags of state.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/popup/PopupManager.h"
#include "base/tick/ServerClock.h"
#include "base/tick/TickEngine.h"

namespace velmora {

class IInjector;

namespace Game {

inline constexpr int DAY_SECOND = 24 * 3600;
inline constexpr int WEEK_SECOND = 7 * DAY_SECOND;

/// Takes the services below from the injector; using one earlier is an error.
void initialize(IInjector& injector);

IInjector& injector();
ITickEngine& frameTicker();
SecondTickEngine& secondTicker();
ServerClock& serverClock();
PopupManager& popupManager();
/// The server clock's time, in whole seconds.
std::int64_t now();

/// False while a friend's house is shown.
bool isAtHome();
void setIsAtHome(bool atHome);
bool isVIP();
void setIsVIP(bool vip);
bool inBackground();
void setInBackground(bool background);

/// Compares dotted versions number by number; one that is missing, or is no number, counts as 0.
bool versionALargerThanB(std::string_view a, std::string_view b);

}  // namespace Game
}  // namespace velmora
