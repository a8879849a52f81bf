// How a call fails: a handler throws a `Refusal`, which undoes all it did and becomes the code of the reply.
#pragma once

namespace velmora::server {

enum class Code {
  USER_NOT_EXIST = 100,
  USER_NOT_CONNECT = 103,
  SAME_ACCOUNT = 104,
  TARGET_MAX_FRIEND = 210,
  MAX_ASK = 212,
  MAX_SEND = 213,
  DAILY_REPEAT_GIFT = 215,
  MAX_CONNECT_DEVICE = 222,
  CODE_ERROR = 224,
  CODE_EXIST = 226,

  // The game knows none of these, and treats them like any other failure.
  MALFORMED = 400,
  BAD_SIGNATURE = 401,
  FORBIDDEN = 403,
  NOT_FOUND = 404,
  OUTDATED_SAVE = 409,
  TOO_LARGE = 413,
  INTERNAL = 500,
};

struct Refusal {
  Code code;
};

inline void require(bool condition, Code otherwise) {
  if (!condition) throw Refusal{otherwise};
}

}  // namespace velmora::server
