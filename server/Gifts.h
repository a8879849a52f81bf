// Parts that friends give to and ask of each other, within daily limits.
#pragma once

#include "server/Call.h"

namespace velmora::server::gifts {

Json give(Call& call);
Json ask(Call& call);
Json answer(Call& call);
Json take(Call& call);

}  // namespace velmora::server::gifts
