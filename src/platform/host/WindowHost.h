// The real device: a window, its input, the system's clock, network and sound.
#pragma once

#include <functional>

#include "platform/host/LaunchOptions.h"

namespace velmora {

/// Makes the runtime and its services, calls `start` as the first event, and runs until the player quits. Throws, with
/// one clear line, when there is no display or the profile is in use.
void runInWindow(const LaunchOptions& options, const std::function<void()>& start);

}  // namespace velmora
