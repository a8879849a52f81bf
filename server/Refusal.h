// How a call fails: a handler throws a `Refusal`, which undoes all it did and becomes the code of the reply.
#pragma once

#include "platform/wire/ServerCode.h"

namespace velmora::server {

using Code = ServerCode;

struct Refusal {
  Code code;
};

inline void require(bool condition, Code otherwise) {
  if (!condition) throw Refusal{otherwise};
}

}  // namespace velmora::server
