// Records what happened, in order, so that a test can compare it as one line.
#pragma once

#include <string>
#include <utility>

#include "platform/core/Object.h"

namespace velmora {

class Journal : public Object {
 public:
  void note(std::string_view entry) { line.append(line.empty() ? "" : " ").append(entry); }
  /// A function that notes the entry whenever it is called.
  auto noting(std::string entry) {
    return [this, entry = std::move(entry)] { note(entry); };
  }
  /// What was noted since the last call.
  std::string take() { return std::exchange(line, {}); }

 private:
  std::string line;
};

}  // namespace velmora
