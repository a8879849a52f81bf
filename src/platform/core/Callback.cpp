#include "platform/core/Callback.h"

#include <unordered_set>

namespace velmora {
namespace {

thread_local std::unordered_set<Lifeline*> lifelines;

}  // namespace

Lifeline::Lifeline(Object* target) : handle(target) { lifelines.insert(this); }

Lifeline::~Lifeline() { lifelines.erase(this); }

void Lifeline::cutAll() {
  for (Lifeline* lifeline : lifelines) lifeline->handle = {};
}

bool AnyCallback::operator==(const AnyCallback& other) const {
  return _receiver == other._receiver && target.self == other.target.self && target.method == other.target.method;
}

void AnyCallback::bind(Object* owner) {
  owned = true;
  _receiver = WeakHandle(owner);
  if (owner != nullptr && owner->livesInCallbacks()) retain();
}

void AnyCallback::retain() {
  Object* owner = _receiver.get();
  if (owner != nullptr && owner->isShared() && !lifeline) lifeline = std::make_shared<Lifeline>(owner);
}

AnyCallback::Pin::Pin(const AnyCallback& callback) : target(callback.target), function(callback.function) {
  Object* owner = callback._receiver.get();
  if (owner != nullptr && owner->isShared()) receiver = StrongHandle(owner);
}

AnyCallback::Pin::~Pin() = default;

}  // namespace velmora
