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
/// Answers the visit without the house, which is put in from the stored text.
Json visit(Call& call);
std::string visited(const std::string& stored, const Json& answered);

}  // namespace velmora::server::friends
