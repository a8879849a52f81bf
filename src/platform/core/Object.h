// Ownership. Everything that listens or is listened to is an Object: Ref owns one, Weak observes one, make creates one.
//
// An object that loses its last Ref is dead to Weak at once, but its memory stays until control is back in the event
// loop. A plain pointer is therefore safe as a parameter or a local; only fields need Ref or Weak.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace velmora {

template <class T>
class Ref;

class Object {
 public:
  Object() = default;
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

  /// Outlives the object for as long as anybody observes it.
  struct Anchor {
    Object* object;
    int holders;
  };

  int owners = 1;  // The first owner is the creator, so a constructor may hand out `this`.
  bool shared = false;
  bool buried = false;
  Anchor* anchor = nullptr;
};

/// The untyped half of Ref.
class StrongHandle {
 public:
  StrongHandle() = default;
  explicit StrongHandle(Object* target) : object(target) {
    if (object != nullptr) ++object->owners;
  }
  StrongHandle(const StrongHandle& other) : StrongHandle(other.object) {}
  StrongHandle(StrongHandle&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
  StrongHandle& operator=(StrongHandle other) noexcept {
    std::swap(object, other.object);
    return *this;
  }
  ~StrongHandle();

  /// Takes over a new object from its creator and calls its `onCreated`.
  static StrongHandle adopt(Object* created);

  Object* get() const { return object; }

 private:
  Object* object = nullptr;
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

/// Owns an object. A field of this type needs only a forward declaration of T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : handle(object) {}
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : handle(other.get()) {}
  explicit Ref(StrongHandle adopted) : handle(std::move(adopted)) {}

  T* get() const { return static_cast<T*>(handle.get()); }
  operator T*() const { return get(); }
  T* operator->() const {
    if (handle.get() == nullptr) throwEmptyReference();
    return get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return handle.get() != nullptr; }

 private:
  StrongHandle handle;
};

/// Observes an object, and reads as empty once that has no owner.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Weak(U* object) : handle(object) {}
  template <std::derived_from<T> U>
  Weak(const Ref<U>& other) : handle(other.get()) {}

  T* get() const { return static_cast<T*>(handle.get()); }
  operator T*() const { return get(); }
  T* operator->() const {
    if (handle.get() == nullptr) throwEmptyReference();
    return get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return handle.get() != nullptr; }

 private:
  WeakHandle handle;
};

template <std::derived_from<Object> T, class... Args>
Ref<T> make(Args&&... args) {
  return Ref<T>(StrongHandle::adopt(new T(std::forward<Args>(args)...)));
}

}  // namespace velmora
