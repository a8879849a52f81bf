/*
 * Enters each injected field in its owner's list at construction, and reads the value back as
 * empty once an object that is not kept has died.
 */
#include "base/framework/Inject.h"

#include <stdexcept>

#include "platform/core/Text.h"

namespace velmora {

HeldInstance::HeldInstance(const Instance& instance, Hold hold) : instance(instance), observed(instance.object) {
  if (hold == Hold::KEEP && instance.object != nullptr && instance.object->isShared()) kept = share(instance.object);
}

// A dead object leaves the handle null, which no longer equals the stored address. A value without
// an Object compares null with null and stays readable.
Instance HeldInstance::get() const { return observed.get() == instance.object ? instance : Instance(); }

InjectionPoint::InjectionPoint(Injectable* owner, std::type_index key, Injection injection)
    : _key(key), injection(injection) {
  owner->points.push_back(this);
}

std::string InjectionPoint::className() const { return classKeyName(_key); }

InjectionPoint::~InjectionPoint() = default;

void* InjectionPoint::pointer() const { return value.get().pointer; }

void* InjectionPoint::required() const {
  void* found = pointer();
  if (found == nullptr) throw std::logic_error("Nothing was injected for " + className());
  return found;
}

}  // namespace velmora
