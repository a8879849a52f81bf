/*
 * Finds values by class key, in its own table first and then up the chain of parents, and fills
 * injected fields from there or from the extras of one call.
 */
#include "base/framework/InjectorAdapter.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Text.h"

namespace velmora {

using Hold = HeldInstance::Hold;

Ref<InjectorAdapter> InjectorAdapter::createChild() {
  auto child = make<InjectorAdapter>();
  child->parent = this;
  return child;
}

void InjectorAdapter::fill(Injectable& target, std::span<const HeldInstance> extras) {
  std::string missing;
  for (InjectionPoint* point : target.injectionPoints()) {
    if (hasKey(point->key())) {
      point->fill({resolve(point->key()), Hold::OBSERVE});
      continue;
    }
    const auto extra = std::ranges::find(extras, point->key(), [](const HeldInstance& held) { return held.get().key; });
    if (extra != extras.end()) {
      point->fill(*extra);
    } else if (!point->optional()) {
      missing += (missing.empty() ? "" : ", ") + point->className();
    }
  }
  // Said now rather than at the first use of the field, which may be far away or never come.
  if (!missing.empty()) {
    throw std::logic_error("Nothing is mapped for what " + className(typeid(target)) + " needs: " + missing);
  }
}

void InjectorAdapter::mapInstance(const Instance& instance) {
  // Keeping itself would be a reference cycle, so an injector only observes its own mapping. The
  // whole entry is replaced, a factory included.
  mappings[instance.key] = {.value = {instance, instance.object == this ? Hold::OBSERVE : Hold::KEEP}};
}

Instance InjectorAdapter::resolve(std::type_index key) {
  const auto found = mappings.find(key);
  if (found == mappings.end()) return parent ? parent->resolve(key) : Instance();
  // The factory is copied out first, since mapping an instance under the same key overwrites this
  // entry. The map iterator survives that, so the value is read afterwards.
  if (const Factory factory = found->second.factory) factory(*this);
  return found->second.value.get();
}

bool InjectorAdapter::hasKey(std::type_index key) const {
  return mappings.contains(key) || (parent && parent->hasKey(key));
}

}  // namespace velmora
