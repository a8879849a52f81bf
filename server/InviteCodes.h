// Invite codes: a player redeems one, once, and its owner claims a prize for each player who did.
#pragma once

#include "server/Call.h"

namespace velmora::server::inviteCodes {

/// [players, cash], or null when nothing waits.
Json waitingPrize(const Call& call);

Json redeem(Call& call);
Json claimPrize(Call& call);

}  // namespace velmora::server::inviteCodes
