// Damage of the kinds that a save or a reply may come with.
#pragma once

#include "platform/core/Json.h"
#include "platform/core/Random.h"

namespace velmora::soak {

/// Replaces or removes a few values somewhere inside.
void mutateValues(Json& value, Random& random);
/// Cuts the text short, or overwrites a stretch of it.
std::string mutateBytes(std::string text, Random& random);

}  // namespace velmora::soak
