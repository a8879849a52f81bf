// The operators' mails. Every player gets each of them, and can open it once.
#pragma once

#include "server/Call.h"

namespace velmora::server::mails {

Json unopened(const Call& call);

Json open(Call& call);

}  // namespace velmora::server::mails
