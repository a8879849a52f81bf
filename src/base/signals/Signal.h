// Signals: an owner keeps one field for each kind of news, and others listen to it.
//
//   Signal levelChanged{this};
//   player->levelChanged.add({this, &LevelAreaMediator::refresh});
//
// A listener takes nothing, the signal, or the signal and its target. A signal with data derives from SignalOf, stores
// the data in its `dispatch` and then calls `callListeners`.
#pragma once

#include "platform/core/Callback.h"
#include "platform/core/ListenerList.h"

namespace velmora {

/// A dispatch calls the listeners that the signal had when it began; a once-listener is dropped before its call.
class SignalBase : public Object {
 public:
  explicit SignalBase(Object* target = nullptr) : _target(target) {}

  Object* target() const { return _target.get(); }
  /// The target, when it is a T.
  template <class T>
  T* targetAs() const {
    return dynamic_cast<T*>(target());
  }
  std::size_t numListeners() const;

  /// For code that serves signals of every class.
  void addAnyListener(const Callback<SignalBase&>& listener);
  void removeAnyListener(const AnyCallback& listener);
  void removeAll() { listeners.clear(); }

  void callListeners();

 protected:
  struct Entry {
    Callback<SignalBase&> listener;
    bool once = false;
  };

  void registerListener(Entry entry);

 private:
  const Entry* find(const AnyCallback& listener) const;

  Weak<Object> _target;
  ListenerList<Entry> listeners;
};

/// The base of a signal class whose listeners receive it as `const Self&`.
template <class Self>
class SignalOf : public SignalBase {
 public:
  using Listener = Callback<const Self&, Object*>;
  using SignalBase::SignalBase;

  /// Adding a listener a second time changes nothing, but mixing `add` and `addOnce` for one is an error.
  Listener add(const Listener& listener) {
    registerListener({forSignals(listener), false});
    return listener;
  }
  Listener addOnce(const Listener& listener) {
    registerListener({forSignals(listener), true});
    return listener;
  }
  Listener remove(const Listener& listener) {
    removeAnyListener(listener);
    return listener;
  }

 private:
  // Only a Self is ever offered to the listeners of a SignalOf<Self>.
  static Callback<SignalBase&> forSignals(const Listener& listener) {
    return listener.template offering<SignalBase&>([](SignalBase& signal) {
      return std::tuple<const Self&, Object*>(static_cast<const Self&>(signal), signal.target());
    });
  }
};

/// A signal without data.
class Signal final : public SignalOf<Signal> {
 public:
  using SignalOf::SignalOf;

  void dispatch() { callListeners(); }
};

}  // namespace velmora
