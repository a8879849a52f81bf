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
#include <cstddef>
#include <limits>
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
  Lifeline(const Lifeline&) = delete;
  Lifeline& operator=(const Lifeline&) = delete;
  ~Lifeline();

  static void cutAll();

 private:
  friend class AnyCallback;

  explicit Lifeline(Object* target);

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

/// A number reaches a parameter of another numeric type only when the parameter holds every value of it.
template <class Given, class Parameter>
concept KeepsEveryValue = requires(Given&& given) {
  std::remove_cvref_t<Parameter>{std::forward<Given>(given)};
}
|| (std::is_integral_v<std::remove_cvref_t<Given>> && std::is_floating_point_v<std::remove_cvref_t<Parameter>> &&
    std::numeric_limits<std::remove_cvref_t<Given>>::digits <=
        std::numeric_limits<std::remove_cvref_t<Parameter>>::digits);

/// An argument fits a parameter when it converts to it, and a number also only when nothing is lost on the way.
template <class Given, class Parameter>
concept Fits = std::convertible_to<Given, Parameter> &&
    (!std::is_arithmetic_v<std::remove_cvref_t<Parameter>> || KeepsEveryValue<Given, Parameter>);

/// The parameters of a function type, a function pointer or a pointer to a method, as a tuple.
template <class>
struct Parameters {};
template <class R, class... P>
struct Parameters<R(P...)> {
  using type = std::tuple<P...>;
};
template <class R, class... P>
struct Parameters<R(P...) const> : Parameters<R(P...)> {};
template <class R, class... P>
struct Parameters<R(P...) noexcept> : Parameters<R(P...)> {};
template <class R, class... P>
struct Parameters<R(P...) const noexcept> : Parameters<R(P...)> {};
template <class R, class... P>
struct Parameters<R (*)(P...)> : Parameters<R(P...)> {};
template <class Method, class Class>
struct Parameters<Method Class::*> : Parameters<Method> {};

/// What a function object takes: the parameters of its one call operator. A generic or overloaded one names none.
template <class F>
struct ListenerParameters : Parameters<F> {};
template <class F>
requires requires { &F::operator(); }
struct ListenerParameters<F> : Parameters<decltype(&F::operator())> {};

template <class F>
concept NamesItsParameters = requires {
  typename ListenerParameters<F>::type;
};

/// A listener may take fewer arguments than a callback offers, the leading ones, and each that it takes must fit.
template <class Taken, class... Args>
constexpr bool takesWithoutLoss() {
  if constexpr (std::tuple_size_v < Taken >> sizeof...(Args)) {
    return false;
  } else {
    return []<std::size_t... I>(std::index_sequence<I...>) {
      return (Fits<std::tuple_element_t<I, std::tuple<Args...>>&, std::tuple_element_t<I, Taken>> && ...);
    }
    (std::make_index_sequence<std::tuple_size_v<Taken>>());
  }
}

/// Whether a generic function can be called with some leading part of the arguments.
template <class F, class... Args>
constexpr bool takesAPrefix() {
  if constexpr (std::is_invocable_v<F&, Args&...>) {
    return true;
  } else if constexpr (sizeof...(Args) == 0) {
    return false;
  } else {
    return []<std::size_t... I>(std::index_sequence<I...>) {
      return takesAPrefix<F, std::tuple_element_t<I, std::tuple<Args...>>...>();
    }
    (std::make_index_sequence<sizeof...(Args) - 1>());
  }
}

/// A function that names its parameters is held to them; a generic one takes the arguments as they are.
template <class F, class... Args>
concept Listens = (NamesItsParameters<F> && takesWithoutLoss<typename ListenerParameters<F>::type, Args...>()) ||
                  (!NamesItsParameters<F> && takesAPrefix<F, Args...>());

template <class Method, class... Args>
concept MethodListens = std::is_function_v<Method> && takesWithoutLoss<typename Parameters<Method>::type, Args...>();

/// Calls `function` with the first `Count` arguments.
template <std::size_t Count, class F, class... Args>
void callWithFirst(F&& function, Args&... args) {
  [&]<std::size_t... I>(std::index_sequence<I...>) { function(std::get<I>(std::tie(args...))...); }
  (std::make_index_sequence<Count>());
}

/// Calls `function` with as many of the leading arguments as it takes.
template <class F, class... Args>
void callWithPrefix(F&& function, Args&... args) {
  if constexpr (NamesItsParameters<std::remove_cvref_t<F>>) {
    callWithFirst<std::tuple_size_v<typename ListenerParameters<std::remove_cvref_t<F>>::type>>(function, args...);
  } else if constexpr (std::is_invocable_v<F, Args&...>) {
    function(args...);
  } else {
    [&]<std::size_t... I>(std::index_sequence<I...>) { callWithPrefix(function, std::get<I>(std::tie(args...))...); }
    (std::make_index_sequence<sizeof...(Args) - 1>());
  }
}

template <class Class, class Method, class... Args>
class MethodInvoker final : public MethodOf<Class, Method>, public Invoker<Args...> {
 public:
  MethodInvoker(Class* self, Method Class::*method) : MethodOf<Class, Method>(method), self(self) {}

  void call(Args&... args) const override {
    callWithFirst<std::tuple_size_v<typename Parameters<Method>::type>>(
        [this](auto&... taken) { (self->*this->method)(taken...); }, args...);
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

  /// A method of the receiver's own class or of a base of it, whose parameters take what the callback offers.
  template <std::derived_from<Object> T, class Class, class Method>
  requires std::derived_from<T, Class> && detail::MethodListens<Method, Args...> Callback(T* receiver,
                                                                                          Method Class::*method) {
    bind(receiver);
    Class* self = receiver;
    auto target = std::make_shared<const detail::MethodInvoker<Class, Method, Args...>>(self, method);
    setKey({WeakHandle(receiver), self, target});
    invoker = std::move(target);
  }

  template <class T, class F>
  Callback(const Ref<T>& receiver, F methodOrFunction) : Callback(receiver.get(), std::move(methodOrFunction)) {}

  template <class F>
  requires std::is_class_v<F> && detail::Listens<F, Args...> Callback(Object* owner, F callable) {
    bind(owner);
    setFunction(WeakHandle(owner), std::move(callable));
  }

  template <class F>
  requires detail::Listens<F, Args...> Callback(Unowned, F callable) { setFunction({}, std::move(callable)); }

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
