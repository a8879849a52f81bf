// The rules that a save of the game is held to, read from the configuration by the function that the stand-in server
// reads its own file with, so that both ends call the same saves whole.
#pragma once

#include "platform/wire/SavedData.h"

namespace velmora {

class ConfigNode;

class SavedRulesConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;

  void merge(const ConfigNode& data);
  const saved::Rules& rules() const { return _rules; }

 private:
  saved::Rules _rules;
};

}  // namespace velmora
