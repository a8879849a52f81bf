// A Callback is an object and one of its methods, compared by that pair, so that naming it again removes it.
//
//   signal.add({this, &LevelArea::refresh});          a method; it may take fewer parameters than are offered
//   signal.add({this, [this, id] { select(id); }});   a function, called while its owner lives; equal only to its
//   copies signal.add({UNOWNED, [&] { ++calls; }});          a function that needs no owner
//
// The receiver is held weakly and a dead one is skipped. Commands are held strongly, and so is the receiver of
// `retained()`, which is what anybody stores who promises a one-shot result.
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <tuple>
#include <type_traits>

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

/// A callback with its parameter types forgotten, for lists that hold several kinds.
class AnyCallback {
 public:
  explicit operator bool() const { return thunk != nullptr; }
  /// False when empty or when the receiver has died.
  bool alive() const { return thunk != nullptr && (!owned || _receiver.get() != nullptr); }
  Object* receiver() const { return _receiver.get(); }
  bool operator==(const AnyCallback& other) const;

  /// Args must be those of the Callback that this one was made from.
  template <class... Args>
  void invoke(std::type_identity_t<Args>... args) const {
    if (!alive()) return;
    const Pin pin(*this);
    reinterpret_cast<void (*)(const Target&, Args...)>(thunk)(pin.target, args...);
  }

 protected:
  struct Target {
    void* self = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> method{};
  };

  void bind(Object* owner);
  void retain();

  Target target;
  void (*thunk)() = nullptr;
  std::shared_ptr<void> function;

 private:
  /// Keeps all that a call needs, since the call may drop the callback itself.
  struct Pin {
    explicit Pin(const AnyCallback& callback);
    ~Pin();

    Target target;
    StrongHandle receiver;
    std::shared_ptr<void> function;
  };

  WeakHandle _receiver;
  std::shared_ptr<Lifeline> lifeline;
  bool owned = false;
};

namespace detail {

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

}  // namespace detail

template <class... Args>
class Callback : public AnyCallback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::derived_from<Object> T, class Class, class Method>
  Callback(T* receiver, Method Class::*method) {
    static_assert(sizeof(method) == sizeof(target.method));
    bind(receiver);
    target.self = static_cast<Class*>(receiver);
    std::memcpy(target.method.data(), &method, sizeof(method));
    thunk = reinterpret_cast<void (*)()>(&callMethod<Class, Method>);
  }

  template <class T, class F>
  Callback(const Ref<T>& receiver, F methodOrFunction) : Callback(receiver.get(), std::move(methodOrFunction)) {}

  template <class F>
  requires std::is_class_v<F> Callback(Object* owner, F callable) : Callback(UNOWNED, std::move(callable)) {
    bind(owner);
  }

  template <class F>
  Callback(Unowned, F callable) {
    target.self = new F(std::move(callable));
    function = std::shared_ptr<void>(target.self, &destroy<F>);
    thunk = reinterpret_cast<void (*)()>(&callFunction<F>);
  }

  /// Does nothing when empty or when the receiver has died.
  void operator()(Args... args) const { invoke<Args...>(args...); }

  /// An equal callback that keeps its receiver alive.
  Callback retained() const {
    Callback copy = *this;
    copy.retain();
    return copy;
  }

 private:
  template <class Class, class Method>
  static void callMethod(const Target& target, Args... args) {
    detail::BoundMethod<Class, Method> bound{.self = static_cast<Class*>(target.self)};
    std::memcpy(&bound.method, target.method.data(), sizeof(bound.method));
    detail::callWithPrefix(bound, args...);
  }

  template <class F>
  static void callFunction(const Target& target, Args... args) {
    detail::callWithPrefix(*static_cast<F*>(target.self), args...);
  }

  template <class F>
  static void destroy(void* callable) {
    delete static_cast<F*>(callable);
  }
};

}  // namespace velmora
