// The one application object. It owns everything that is process-wide, so that destroying it leaves nothing behind.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"

namespace velmora {

/// A service that may be made at its first use, when nobody installed one, declares that default of its own:
///
///   class SoundManager {
///    public:
///     static constexpr bool MADE_ON_FIRST_USE = true;
///
/// Any other must be installed before it is asked for, so that a test that forgets its fake fails, naming the class.
template <class T>
concept MadeOnFirstUse = requires {
  requires T::MADE_ON_FIRST_USE;
  requires std::is_default_constructible_v<T>;
};

class Runtime {
 public:
  /// Becomes the current runtime; a thread has one at a time.
  Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  static Runtime& current();

  /// Makes `implementation` the answer to `service<T>()`. Hosts and tests supply the abstract services this way.
  template <class T>
  T& install(std::type_identity_t<std::shared_ptr<T>> implementation) {
    return *static_cast<T*>(store(slotOf<T>(), std::move(implementation)));
  }

  template <class T>
  T& get() {
    if (void* found = find(slotOf<T>())) return *static_cast<T*>(found);
    if constexpr (!MadeOnFirstUse<T>) {
      throwMissing(typeid(T));
    } else if constexpr (std::derived_from<T, Object>) {
      auto owner = std::make_shared<Ref<T>>(make<T>());
      return install<T>({owner, owner->get()});
    } else {
      return install<T>(std::make_shared<T>());
    }
  }

 private:
  template <class T>
  static std::size_t slotOf() {
    static const std::size_t slot = nextSlot();
    return slot;
  }

  static std::size_t nextSlot();
  [[noreturn]] static void throwMissing(const std::type_info& type);
  void* find(std::size_t slot) const { return slot < services.size() ? services[slot].get() : nullptr; }
  void* store(std::size_t slot, std::shared_ptr<void> service);

  std::vector<std::shared_ptr<void>> services;
  std::vector<std::size_t> creationOrder;
};

/// The application's one T: the installed one, or else, for a service that declares it, one made at first use.
/// Services end in reverse order of creation.
template <class T>
T& service() {
  return Runtime::current().get<T>();
}

}  // namespace velmora
