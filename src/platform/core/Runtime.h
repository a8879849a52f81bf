// The one application object. It owns everything that is process-wide, so that destroying it leaves nothing behind.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"

namespace velmora {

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
    if constexpr (!std::is_default_constructible_v<T>) {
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

/// The application's one T: the installed one, or else one made at first use. Services end in reverse order of
/// creation.
template <class T>
T& service() {
  return Runtime::current().get<T>();
}

}  // namespace velmora
