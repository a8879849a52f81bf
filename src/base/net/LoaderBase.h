// Something that is started with `load` and answers later through its signals, whose target it is.
#pragma once

#include <string>

#include "base/signals/Signal.h"

namespace velmora {

class ProgressSignal final : public SignalOf<ProgressSignal> {
 public:
  using SignalOf::SignalOf;

  /// -1 means not given.
  void dispatch(double value, double current = -1, double total = -1) {
    _value = value;
    _current = current;
    _total = total;
    callListeners();
  }

  /// From 0 to 1.
  double value() const { return _value; }
  double current() const { return _current; }
  double total() const { return _total; }

 private:
  double _value = 0;
  double _current = -1;
  double _total = -1;
};

/// A loader lives until it has answered, whether or not anybody keeps it.
class LoaderBase : public Object {
 public:
  explicit LoaderBase(std::string id = {}) : _id(std::move(id)) {}

  Signal started{this};
  ProgressSignal progressed{this};
  Signal completed{this};
  Signal errored{this};

  const std::string& id() const { return _id; }
  /// From 0 to 1.
  double progress() const { return _progress; }

  virtual void load() = 0;

 protected:
  void reportProgress(double value, double current = -1, double total = -1) {
    _progress = value;
    progressed.dispatch(value, current, total);
  }

 private:
  std::string _id;
  double _progress = 0;
};

}  // namespace velmora
