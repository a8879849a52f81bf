// The calls about the player's own account: login, saves, VIP days and the tie to the social network.
#pragma once

#include "server/Call.h"

namespace velmora::server::users {

Json login(Call& call);
Json save(Call& call);
/// Answers the members of the player record to set in the stored house.
Json load(Call& call);
std::string loaded(const std::string& stored, const Json& answered);
Json buyVip(Call& call);
Json connect(Call& call);
Json disconnect(Call& call);

}  // namespace velmora::server::users
