#pragma once

#include <stdexcept>

namespace velmora {

/// A call that the state of its receiver does not allow.
class IllegalOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// A listener is either permanent or for one call; signals and the bus refuse to change that on the quiet.
inline void requireSameRegistration(bool wasOnce, bool isOnce) {
  if (wasOnce == isOnce) return;
  throw IllegalOperationError(
      wasOnce ? "You cannot addOnce() then add() the same listener without removing the relationship first."
              : "You cannot add() then addOnce() the same listener without removing the relationship first.");
}

}  // namespace velmora
