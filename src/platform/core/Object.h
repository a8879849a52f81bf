// Ownership. Everything that listens or is listened to is an Object: Ref owns one, Weak observes one, make creates one.
//
// An object that loses its last Ref is dead to Weak at once, but its memory stays until control is back in the event
// loop. A plain pointer is therefore safe as a parameter or a local; only fields need Ref or Weak.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <new>
#include <utility>

namespace velmora {

template <class T>
class Ref;

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// True when `make` created the object. One that is a field or a local may be observed, but no Ref extends its life.
  bool isShared() const { return shared; }

  /// True for objects that nobody owns but the callbacks that name them: commands.
  virtual bool livesInCallbacks() const { return false; }

  /// Deletes the objects that have lost their last owner. The event loop calls it between events.
  static void collectGarbage();

 protected:
  /// Called by `make` on the finished object, for work that needs virtual functions or the exact class.
  virtual void onCreated() {}

 private:
  friend class StrongHandle;
  friend class WeakHandle;
  template <std::derived_from<Object> T, class... Args>
  friend Ref<T> make(Args&&... args);
  template <std::derived_from<Object> T>
  friend Ref<T> share(T* object);

  /// Marks the memory that `make` builds an object in. The first Object constructed there is the object's own base, and
  /// so it knows from its constructor on that `make` created it. Objects built meanwhile elsewhere, as the arguments of
  /// a delegating or a base constructor may, are not marked.
  class MadeMark {
   public:
    MadeMark(const void* memory, std::size_t size);
    ~MadeMark();
    MadeMark(const MadeMark&) = delete;
    MadeMark& operator=(const MadeMark&) = delete;

   private:
    friend class Object;

    static thread_local MadeMark* innermost;

    const char* begin;
    const char* end;
    MadeMark* outer;
    bool taken = false;
  };

  static void requireMade(const Object& object);

  /// Outlives the object for as long as anybody observes it.
  struct Anchor {
    Object* object;
    int holders;
  };

  int owners = 1;  // The first owner is the creator, so a constructor may hand out `this`.
  bool shared = false;
  bool made = false;  // From the constructor on, so that a constructor may share `this`.
  bool buried = false;
  Anchor* anchor = nullptr;
};

/// The untyped half of Ref. Only the core makes one that is not empty, since it would own whatever it was given: an
/// object that `make` created, and, for the length of a call, an object that the caller already holds.
class StrongHandle {
 public:
  StrongHandle() = default;
  StrongHandle(const StrongHandle& other) : StrongHandle(other.object) {}
  StrongHandle(StrongHandle&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
  StrongHandle& operator=(StrongHandle other) noexcept {
    std::swap(object, other.object);
    return *this;
  }
  ~StrongHandle();

  Object* get() const { return object; }

 private:
  friend class KeepAlive;
  friend class Lifeline;
  friend class AnyCallback;
  friend class EventDispatcher;
  template <std::derived_from<Object> T, class... Args>
  friend Ref<T> make(Args&&... args);
  template <std::derived_from<Object> T>
  friend Ref<T> share(T* object);

  explicit StrongHandle(Object* target) : object(target) {
    if (object != nullptr) ++object->owners;
  }

  /// Takes over a new object from its creator and calls its `onCreated`.
  static StrongHandle adopt(Object* created);

  Object* object = nullptr;
};

/// Keeps an object alive to the end of a scope, for a call that may drop its last owner. An object that `make` did not
/// create, a field or a local, ends with its own scope, and is left alone.
class KeepAlive {
 public:
  explicit KeepAlive(Object* object) : handle(object != nullptr && object->isShared() ? object : nullptr) {}
  KeepAlive(const KeepAlive&) = delete;
  KeepAlive& operator=(const KeepAlive&) = delete;
  static void* operator new(std::size_t) = delete;

 private:
  StrongHandle handle;
};

/// The untyped half of Weak.
class WeakHandle {
 public:
  WeakHandle() = default;
  explicit WeakHandle(Object* target);
  WeakHandle(const WeakHandle& other) : anchor(other.anchor) {
    if (anchor != nullptr) ++anchor->holders;
  }
  WeakHandle(WeakHandle&& other) noexcept : anchor(std::exchange(other.anchor, nullptr)) {}
  WeakHandle& operator=(WeakHandle other) noexcept {
    std::swap(anchor, other.anchor);
    return *this;
  }
  ~WeakHandle();

  Object* get() const {
    return anchor != nullptr && anchor->object != nullptr && anchor->object->owners > 0 ? anchor->object : nullptr;
  }

  /// Equal when both were made for the same object, even after its death.
  bool operator==(const WeakHandle&) const = default;

 private:
  Object::Anchor* anchor = nullptr;
};

/// Raises the error for following an empty Ref or Weak, which the event loop reports and survives.
[[noreturn]] void throwEmptyReference();

/// What Ref and Weak have in common: the typed view of their handle. Neither turns into a plain pointer by itself, so
/// `delete ref;` does not compile and raw access reads `get()`.
template <class T, class Handle>
class Reference {
 public:
  // cppcheck-suppress noExplicitConstructor ; an empty one is written as nullptr, like a pointer
  Reference(std::nullptr_t) {}

  T* get() const { return static_cast<T*>(handle.get()); }
  T* operator->() const {
    if (handle.get() == nullptr) throwEmptyReference();
    return get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return handle.get() != nullptr; }

  template <class U, class Other>
  bool operator==(const Reference<U, Other>& other) const {
    return get() == other.get();
  }
  template <class U>
  requires std::equality_comparable_with<const T*, const U*>
  bool operator==(const U* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return handle.get() == nullptr; }

 protected:
  Reference() = default;
  explicit Reference(Handle handle) : handle(std::move(handle)) {}

  const Handle& untyped() const { return handle; }

 private:
  Handle handle;
};

/// Owns an object. A field of this type needs only a forward declaration of T. Only `make` and `share` give one that is
/// not empty, so a Ref to a field or a local does not compile.
template <class T>
class Ref : public Reference<T, StrongHandle> {
 public:
  using Reference<T, StrongHandle>::Reference;
  Ref() = default;
  template <std::derived_from<T> U>
  // cppcheck-suppress noExplicitConstructor ; an owner of a derived object is an owner of its base
  Ref(const Ref<U>& other) : Reference<T, StrongHandle>(other.untyped()) {}

 private:
  template <class>
  friend class Ref;
  template <std::derived_from<Object> U, class... Args>
  friend Ref<U> make(Args&&... args);
  template <std::derived_from<Object> U>
  friend Ref<U> share(U* object);
};

/// Observes an object, and reads as empty once that has no owner. It may observe a field or a local.
template <class T>
class Weak : public Reference<T, WeakHandle> {
 public:
  using Reference<T, WeakHandle>::Reference;
  Weak() = default;
  template <std::derived_from<T> U>
  // cppcheck-suppress noExplicitConstructor ; observing cannot extend a life, so any object may be observed
  Weak(U* object) : Reference<T, WeakHandle>(WeakHandle(object)) {}
  template <std::derived_from<T> U>
  // cppcheck-suppress noExplicitConstructor ; an owner may always be observed
  Weak(const Ref<U>& other) : Reference<T, WeakHandle>(WeakHandle(other.get())) {}
  template <std::derived_from<T> U>
  // cppcheck-suppress noExplicitConstructor ; an observer of a derived object is an observer of its base
  Weak(const Weak<U>& other) : Reference<T, WeakHandle>(WeakHandle(other.get())) {}
};

template <std::derived_from<Object> T, class... Args>
Ref<T> make(Args&&... args) {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  void* memory = ::operator new(sizeof(T));
  T* created = nullptr;
  try {
    const Object::MadeMark mark(memory, sizeof(T));
    created = ::new (memory) T(std::forward<Args>(args)...);
  } catch (...) {
    ::operator delete(memory);
    throw;
  }
  return Ref<T>(StrongHandle::adopt(created));
}

/// Another owner for an object that `make` created, from its constructor on. A field or a local has no owner to share
/// with, and raises std::logic_error; a keep-alive for an object that may be either is a KeepAlive.
template <std::derived_from<Object> T>
Ref<T> share(T* object) {
  if (object == nullptr) return nullptr;
  Object::requireMade(*object);
  return Ref<T>(StrongHandle(object));
}

}  // namespace velmora
