// The table of mappings behind IInjector.
#pragma once

#include <map>

#include "base/framework/IInjector.h"

namespace velmora {

class InjectorAdapter final : public IInjector {
 public:
  /// An injector that asks this one for whatever it has not mapped itself.
  Ref<InjectorAdapter> createChild();

  void fill(Injectable& target, std::span<const HeldInstance> extras) override;
  void mapInstance(const Instance& instance) override;
  Instance resolve(std::type_index key) override;
  bool hasKey(std::type_index key) const override;
  void unmapKey(std::type_index key) override { mappings.erase(key); }

 private:
  struct Mapping {
    HeldInstance value;
    Factory factory = nullptr;
  };

  void mapFactory(std::type_index key, Factory factory) override { mappings[key] = {.factory = factory}; }

  std::map<std::type_index, Mapping> mappings;
  Weak<InjectorAdapter> parent;
};

}  // namespace velmora
