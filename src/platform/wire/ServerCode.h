// The result of a server call, for the game and the stand-in server alike. The server may send codes that the game does
// not name; they are errors like the rest.
#pragma once

namespace velmora {

enum class ServerCode {
  SUCCESS = 0,

  // Made by the link itself.
  IO_ERROR = -1,
  SECURITY_ERROR = -2,
  PARSE_ERROR = -3,
  // Reserved: nothing makes these two.
  DECRYPT_ERROR = -4,
  WAIT_TIMEOUT = -20,

  USER_NOT_EXIST = 100,
  USER_NOT_INVAILD = 101,
  USER_NOT_CONNECT = 103,
  SAME_ACCOUNT = 104,
  TARGET_MAX_FRIEND = 210,
  MAX_ASK = 212,
  MAX_SEND = 213,
  DAILY_REPEAT_GIFT = 215,
  MAX_CONNECT_DEVICE = 222,
  CODE_ERROR = 224,
  CODE_EXIST = 226,

  // Sent by the stand-in server; the game names none of these, and treats them like any other failure.
  MALFORMED = 400,
  BAD_SIGNATURE = 401,
  FORBIDDEN = 403,
  NOT_FOUND = 404,
  OUTDATED_SAVE = 409,
  TOO_LARGE = 413,
  /// Too many callers at once: the server holds as much as it may.
  BUSY = 503,
  INTERNAL = 500,
};

}  // namespace velmora
