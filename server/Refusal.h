// How a call fails: a handler throws a `Refusal`, which undoes all it did and becomes the code of the reply.
#pragma once

#include <string>

#include "platform/wire/ServerCode.h"

namespace velmora::server {

using Code = ServerCode;

struct Refusal {
  Code code;
  /// For the caller's log, when the code alone does not say what was wrong.
  std::string reason;
};

inline void require(bool condition, Code otherwise) {
  if (!condition) throw Refusal{otherwise};
}

}  // namespace velmora::server
