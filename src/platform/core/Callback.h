// A Callback is an object and one of its methods, compared by that pair, so that naming it again removes it.
//
//   signal.add({this, &LevelArea::refresh});          a method; it may take fewer parameters than are offered
//   signal.add({this, [this, id] { select(id); }});   a function, called while its owner lives; equal only to its
//   copies signal.add({UNOWNED, [&] { ++calls; }});          a function that needs no owner
//
// The receiver is held weakly and a dead one is skipped. Commands are held strongly, and so is the receiver of
// `retained()`, which is what anybody stores who promises a one-shot result.
//
// What a callback is compared by, its key, is kept apart from what it calls, a typed function object, so that a
// callback can only be called with the parameters it was declared with.
#pragma once

#include <concepts>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace velmora {

struct Unowned {};
inline constexpr Unowned UNOWNED;

/// A strong hold that the end of the application can break, since a waiting object may own what it waits for.
class Lifeline {
 public:
  explicit Lifeline(Object* target);
  Lifeline(const Lifeline&) = delete;
  Lifeline& operator=(const Lifeline&) = delete;
  ~Lifeline();

  static void cutAll();

 private:
  StrongHandle handle;
};

namespace detail {

/// The method in a callback's key. Two are equal when they name the same method of the same class.
class MethodIdentity {
 public:
  MethodIdentity() = default;
  MethodIdentity(const MethodIdentity&) = delete;
  MethodIdentity& operator=(const MethodIdentity&) = delete;
  virtual ~MethodIdentity() = default;

  virtual bool sameMethod(const MethodIdentity& other) const = 0;
};

template <class Class, class Method>
class MethodOf : public MethodIdentity {
 public:
  explicit MethodOf(Method Class::*method) : method(method) {}

  bool sameMethod(const MethodIdentity& other) const final {
    const auto* same = dynamic_cast<const MethodOf*>(&other);
    return same != nullptr && same->method == method;
  }

 protected:
  Method Class::*method;
};

/// What a callback of these parameters calls.
template <class... Args>
class Invoker {
 public:
  Invoker() = default;
  Invoker(const Invoker&) = delete;
  Invoker& operator=(const Invoker&) = delete;
  virtual ~Invoker() = default;

  virtual void call(Args&... args) const = 0;
};

/// Calls `function` with as many of the leading arguments as it takes.
template <class F, class... Args>
void callWithPrefix(F&& function, Args&... args) {
  if constexpr (std::is_invocable_v<F, Args&...>) {
    function(args...);
  } else if constexpr (sizeof...(Args) > 1) {
    [&]<std::size_t... I>(std::index_sequence<I...>) { callWithPrefix(function, std::get<I>(std::tie(args...))...); }
    (std::make_index_sequence<sizeof...(Args) - 1>());
  } else {
    static_assert(std::is_invocable_v<F>, "The listener's parameters do not fit what the callback offers");
    function();
  }
}

template <class Class, class Method>
struct BoundMethod {
  Class* self;
  Method Class::*method;

  template <class... Args>
  auto operator()(Args&... args) const -> decltype(void((self->*method)(args...))) {
    (self->*method)(args...);
  }
};

template <class Class, class Method, class... Args>
class MethodInvoker final : public MethodOf<Class, Method>, public Invoker<Args...> {
 public:
  MethodInvoker(Class* self, Method Class::*method) : MethodOf<Class, Method>(method), self(self) {}

  void call(Args&... args) const override {
    callWithPrefix(BoundMethod<Class, Method>{.self = self, .method = this->method}, args...);
  }

 private:
  Class* self;
};

template <class F, class... Args>
class FunctionInvoker final : public Invoker<Args...> {
 public:
  explicit FunctionInvoker(F function) : function(std::move(function)) {}

  void call(Args&... args) const override { callWithPrefix(function, args...); }

 private:
  // A listener may keep state of its own between calls, as a mutable lambda does.
  mutable F function;
};

/// An argument fits a parameter when it converts to it, and a number also only when nothing is lost on the way.
template <class Given, class Parameter>
concept Fits = std::convertible_to<Given, Parameter> &&
    (!std::is_arithmetic_v<std::remove_cvref_t<Parameter>> ||
     requires(Given && given) { std::remove_cvref_t<Parameter>{std::forward<Given>(given)}; });

}  // namespace detail

/// What a callback is compared by: its receiver and its method, or, for a function, the one function object that it
/// shares with its copies.
class CallbackKey {
 public:
  CallbackKey() = default;
  CallbackKey(WeakHandle receiver, const void* self, std::shared_ptr<const detail::MethodIdentity> method)
      : _receiver(std::move(receiver)), self(self), method(std::move(method)) {}

  bool operator==(const CallbackKey& other) const;
  bool empty() const { return self == nullptr; }
  Object* receiver() const { return _receiver.get(); }

 private:
  WeakHandle _receiver;
  const void* self = nullptr;
  std::shared_ptr<const detail::MethodIdentity> method;
};

/// A callback with its parameter types forgotten: its key and how strongly it holds its receiver, which is all that
/// lists need for comparing and removing. Only a Callback of the right parameters calls.
class AnyCallback {
 public:
  explicit operator bool() const { return !_key.empty(); }
  /// False when empty or when the receiver has died.
  bool alive() const { return !_key.empty() && (!owned || _key.receiver() != nullptr); }
  Object* receiver() const { return _key.receiver(); }
  const CallbackKey& key() const { return _key; }
  bool operator==(const AnyCallback& other) const { return _key == other._key; }

 protected:
  void bind(Object* owner);
  void setKey(CallbackKey key) { _key = std::move(key); }
  void retain();
  /// Keeps the receiver alive through a call, since the call may drop the callback itself.
  StrongHandle pinReceiver() const;

 private:
  void hold(Object* owner);

  CallbackKey _key;
  std::shared_ptr<Lifeline> lifeline;
  bool owned = false;
};

template <class... Args>
class Callback : public AnyCallback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::derived_from<Object> T, class Class, class Method>
  Callback(T* receiver, Method Class::*method) {
    bind(receiver);
    auto* self = static_cast<Class*>(receiver);
    auto target = std::make_shared<const detail::MethodInvoker<Class, Method, Args...>>(self, method);
    setKey({WeakHandle(receiver), self, target});
    invoker = std::move(target);
  }

  template <class T, class F>
  Callback(const Ref<T>& receiver, F methodOrFunction) : Callback(receiver.get(), std::move(methodOrFunction)) {}

  template <class F>
  requires std::is_class_v<F> Callback(Object* owner, F callable) {
    bind(owner);
    setFunction(WeakHandle(owner), std::move(callable));
  }

  template <class F>
  Callback(Unowned, F callable) {
    setFunction({}, std::move(callable));
  }

  /// The same listener, compared and held as this one, for a list that offers other parameters: `convert` turns what
  /// the list offers into the tuple of what this callback declares.
  template <class... Offered, class Convert>
  Callback<Offered...> offering(Convert convert) const {
    Callback<Offered...> adapted;
    static_cast<AnyCallback&>(adapted) = *this;
    adapted.setInvoker([target = invoker, convert](Offered&... offered) {
      std::apply([&](auto&&... own) { call(*target, std::forward<decltype(own)>(own)...); }, convert(offered...));
    });
    return adapted;
  }

  /// Does nothing when empty or when the receiver has died.
  template <class... Given>
  requires(sizeof...(Given) == sizeof...(Args) && (detail::Fits<Given, Args> && ...)) void operator()(
      Given&&... given) const {
    if (!alive()) return;
    const StrongHandle receiver = pinReceiver();
    const auto target = invoker;
    call(*target, std::forward<Given>(given)...);
  }

  /// An equal callback that keeps its receiver alive.
  Callback retained() const {
    Callback copy = *this;
    copy.retain();
    return copy;
  }

 private:
  template <class...>
  friend class Callback;

  template <class F>
  void setFunction(WeakHandle owner, F callable) {
    setInvoker(std::move(callable));
    setKey({std::move(owner), invoker.get(), nullptr});
  }
  template <class F>
  void setInvoker(F function) {
    invoker = std::make_shared<const detail::FunctionInvoker<F, Args...>>(std::move(function));
  }

  // The arguments become the declared parameters here, so that every listener sees the same objects.
  static void call(const detail::Invoker<Args...>& target, Args... args) { target.call(args...); }

  std::shared_ptr<const detail::Invoker<Args...>> invoker;
};

}  // namespace velmora
