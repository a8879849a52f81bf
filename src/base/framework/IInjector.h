// Hands out services and models by their exact class, and builds objects with their Inject fields filled.
//
//   injector->mapValue(make<PlayerModel>());
//   injector->mapValue<ITickEngine>(frameTicker);
//   injector->mapSingletonOf<IServer, Server>();
//   auto missions = injector->instantiate<MissionsModel>();
#pragma once

#include <span>

#include "base/framework/Inject.h"

namespace velmora {

class IInjector : public Object {
 public:
  /// Maps the value under Key, or under its own class, and returns it. A value created by `make` is kept alive.
  template <class Key = void, class T>
  T* mapValue(T* value) {
    mapInstance(Instance::of<std::conditional_t<std::is_void_v<Key>, T, Key>>(value));
    return value;
  }
  template <class Key = void, class T>
  T* mapValue(const Ref<T>& value) {
    return mapValue<Key>(value.get());
  }

  /// The one object is built and filled when it is first asked for.
  template <class Key, std::derived_from<Key> Implementation>
  void mapSingletonOf() {
    mapFactory(classKey<Key>(), [](IInjector& injector) {
      // Mapped before it is filled, so that singletons may name each other.
      injector.injectInto(injector.mapValue<Key>(make<Implementation>()));
    });
  }
  template <class T>
  void mapSingleton() {
    mapSingletonOf<T, T>();
  }

  template <class T, class... Args>
  Ref<T> instantiate(Args&&... args) {
    auto object = make<T>(std::forward<Args>(args)...);
    injectInto(object.get());
    return object;
  }

  template <class T>
  void injectInto(T* object) {
    if constexpr (std::derived_from<T, Injectable>) fill(*object, {});
  }

  /// Null when nothing is mapped.
  template <class T>
  T* getInstance() {
    return static_cast<T*>(resolve(classKey<T>()).pointer);
  }
  template <class T>
  bool hasMapping() const {
    return hasKey(classKey<T>());
  }
  template <class T>
  void unmap() {
    unmapKey(classKey<T>());
  }

  /// The untyped operations, for the maps. `extras` serve the fields whose class has no mapping.
  virtual void fill(Injectable& target, std::span<const HeldInstance> extras) = 0;
  virtual void mapInstance(const Instance& instance) = 0;
  virtual Instance resolve(std::type_index key) = 0;
  virtual bool hasKey(std::type_index key) const = 0;
  virtual void unmapKey(std::type_index key) = 0;

 protected:
  /// Builds a singleton and maps it as a value.
  using Factory = void (*)(IInjector&);

  virtual void mapFactory(std::type_index key, Factory factory) = 0;
};

}  // namespace velmora
