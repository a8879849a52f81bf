// Where trouble is told that the game survives (`service<Diagnostics>()`). The test driver fails a test on any of it.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/core/Callback.h"

namespace velmora {

struct Problem {
  enum class Kind { UNCAUGHT_ERROR, MISSING_SYMBOL, MISSING_WORD };

  Kind kind;
  std::string text;
  /// The class of an uncaught error.
  std::string errorClass;
  /// The number an uncaught error carries (that of a system error), 0 when it has none.
  int errorId = 0;
};

class Diagnostics {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  void listen(const Callback<const Problem&>& listener) { listeners.push_back(listener); }

  void missingSymbol(std::string symbol) { report({Problem::Kind::MISSING_SYMBOL, std::move(symbol)}); }
  void missingWord(std::string groupAndKey) { report({Problem::Kind::MISSING_WORD, std::move(groupAndKey)}); }
  void uncaught(const std::exception& error);

 private:
  void report(const Problem& problem);

  std::vector<Callback<const Problem&>> listeners;
};

}  // namespace velmora
