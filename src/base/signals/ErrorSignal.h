// The signal of a failure, with the error that caused it.
#pragma once

#include <exception>

#include "base/signals/Signal.h"

namespace velmora {

class ErrorSignal final : public SignalOf<ErrorSignal> {
 public:
  using SignalOf::SignalOf;

  void dispatch(std::exception_ptr error = nullptr) {
    _error = std::move(error);
    callListeners();
  }

  const std::exception_ptr& error() const { return _error; }

 private:
  std::exception_ptr _error;
};

}  // namespace velmora
