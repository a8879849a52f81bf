// The user data that a player starts with, and starts over with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Json.h"

namespace velmora::InitialUserData {

struct Owner {
  std::string uid;
  std::int64_t createTime = 0;
  bool isFirstEnterGame = false;
};

/// Loads the file that the configuration names and writes the owner and the device's locale into its "user". Answers
/// later, with nothing when the file cannot be read or has no "user", and keeps the handler's receiver until then.
void load(const Owner& owner, const Callback<const std::optional<Json>&>& handler);

}  // namespace velmora::InitialUserData
