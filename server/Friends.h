// Friendships, which always hold both ways, and visits.
#pragma once

#include "server/Call.h"

namespace velmora::server::friends {

bool isFriend(const Call& call, const Account& other);

Json list(Call& call);
Json suggest(Call& call);
Json invite(Call& call);
Json accept(Call& call);
Json remove(Call& call);
Json visit(Call& call);

}  // namespace velmora::server::friends
