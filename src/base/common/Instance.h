// An object handed on under a class: what the injector maps, and what a message carries to its command.
#pragma once

#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/core/Object.h"

namespace velmora {

/// Stands for a class, which needs only to be declared.
template <class T>
std::type_index classKey() {
  return typeid(std::type_identity<T>);
}

/// The name of the class that a key stands for, as a reader would write it: "JobsModel".
std::string classKeyName(std::type_index key);

struct Instance {
  std::type_index key = classKey<void>();
  /// Points to the class of the key.
  void* pointer = nullptr;
  /// The same thing as an Object, when it is one.
  Object* object = nullptr;

  template <class Key, class T>
  static Instance of(T* value) {
    Instance instance{.key = classKey<Key>(), .pointer = static_cast<Key*>(value)};
    if constexpr (std::derived_from<T, Object>) instance.object = value;
    return instance;
  }
};

}  // namespace velmora
