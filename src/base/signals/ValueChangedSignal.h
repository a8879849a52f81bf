// The signal of a model or selector that tells what changed, and from what to what.
#pragma once

#include <string>

#include "base/signals/Signal.h"

namespace velmora {

template <class Value = std::string, class Key = std::string>
class ValueChangedSignal final : public SignalOf<ValueChangedSignal<Value, Key>> {
 public:
  explicit ValueChangedSignal(Object* target = nullptr, Value value = {}, Value old = {}, Key key = {})
      : SignalOf<ValueChangedSignal>(target), _value(std::move(value)), _old(std::move(old)), _key(std::move(key)) {}

  void dispatch(Value value = {}, Value old = {}, Key key = {}) {
    _value = std::move(value);
    _old = std::move(old);
    _key = std::move(key);
    this->callListeners();
  }

  const Value& value() const { return _value; }
  const Value& old() const { return _old; }
  const Key& key() const { return _key; }

 private:
  Value _value;
  Value _old;
  Key _key;
};

}  // namespace velmora
