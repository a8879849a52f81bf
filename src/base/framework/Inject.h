// Fields that the injector fills by their declared class. The class needs only to be declared.
//
//   class Monitor : public Object, public Injectable {
//     Inject<PlayerModel> player{this};
#pragma once

#include <vector>

#include "base/common/Instance.h"

namespace velmora {

class InjectionPoint;

/// The base of everything that has injected fields. They are filled after construction and `onCreated`.
class Injectable {
 public:
  Injectable(const Injectable&) = delete;
  Injectable& operator=(const Injectable&) = delete;

  const std::vector<InjectionPoint*>& injectionPoints() const { return points; }

 protected:
  Injectable() = default;
  ~Injectable() = default;

 private:
  friend class InjectionPoint;

  std::vector<InjectionPoint*> points;
};

/// An Instance that is remembered. It reads as empty once an Object that it does not keep has died.
class HeldInstance {
 public:
  enum class Hold { OBSERVE, KEEP };

  HeldInstance() = default;
  HeldInstance(const Instance& instance, Hold hold);

  Instance get() const;

 private:
  Instance instance;
  WeakHandle observed;
  StrongHandle kept;
};

/// The untyped half of Inject.
class InjectionPoint {
 public:
  InjectionPoint(const InjectionPoint&) = delete;
  InjectionPoint& operator=(const InjectionPoint&) = delete;

  std::type_index key() const { return _key; }
  void fill(HeldInstance instance) { value = std::move(instance); }
  explicit operator bool() const { return pointer() != nullptr; }

 protected:
  InjectionPoint(Injectable* owner, std::type_index key);
  ~InjectionPoint();

  void* pointer() const;
  /// Throws, with the name of the class, when the field is empty.
  void* required() const;

 private:
  std::type_index _key;
  HeldInstance value;
};

/// Stays empty when nothing is mapped. It observes what is mapped, and keeps a command's payload or a mediator's view.
template <class T>
class Inject : public InjectionPoint {
 public:
  explicit Inject(Injectable* owner) : InjectionPoint(owner, classKey<T>()) {}

  T* get() const { return static_cast<T*>(pointer()); }
  operator T*() const { return get(); }
  T* operator->() const { return static_cast<T*>(required()); }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return pointer() != nullptr; }
};

}  // namespace velmora
