// Fields that the injector fills by their declared class. The class needs only to be declared.
//
//   class Monitor : public Object, public Injectable {
//     Inject<PlayerModel> player{this};
#pragma once

#include <string>
#include <vector>

#include "base/common/Instance.h"

namespace velmora {

class InjectionPoint;

/// Whether a field may stay empty. A field that must be filled is reported by name when the object is built without a
/// mapping for its class; one that may is the payload of a command whose message may come without one.
enum class Injection : bool { REQUIRED, OPTIONAL };

/// The base of everything that has injected fields. They are filled after construction and `onCreated`.
class Injectable {
 public:
  Injectable(const Injectable&) = delete;
  Injectable& operator=(const Injectable&) = delete;

  const std::vector<InjectionPoint*>& injectionPoints() const { return points; }

 protected:
  Injectable() = default;
  // Virtual, so that a report can name the class of the object being built.
  virtual ~Injectable() = default;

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
  Ref<Object> kept;
};

/// The untyped half of Inject.
class InjectionPoint {
 public:
  InjectionPoint(const InjectionPoint&) = delete;
  InjectionPoint& operator=(const InjectionPoint&) = delete;

  std::type_index key() const { return _key; }
  /// The name of the class, as a reader would write it.
  std::string className() const;
  bool optional() const { return injection == Injection::OPTIONAL; }
  void fill(HeldInstance instance) { value = std::move(instance); }
  explicit operator bool() const { return pointer() != nullptr; }

 protected:
  InjectionPoint(Injectable* owner, std::type_index key, Injection injection);
  ~InjectionPoint();

  void* pointer() const;
  /// Throws, with the name of the class, when the field is empty.
  void* required() const;

 private:
  std::type_index _key;
  Injection injection;
  HeldInstance value;
};

/// Observes what is mapped, and keeps a command's payload or a mediator's view.
template <class T>
class Inject : public InjectionPoint {
 public:
  explicit Inject(Injectable* owner, Injection injection = Injection::REQUIRED)
      : InjectionPoint(owner, classKey<T>(), injection) {}

  T* get() const { return static_cast<T*>(pointer()); }
  operator T*() const { return get(); }
  T* operator->() const { return static_cast<T*>(required()); }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return pointer() != nullptr; }
};

}  // namespace velmora
