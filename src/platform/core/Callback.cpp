/*
 * Compares callbacks and manages how they hold their receivers: weakly through the key, or
 * strongly through a Lifeline that cutAll() can break.
 */
#include "platform/core/Callback.h"

#include <unordered_set>

namespace velmora {
namespace {

// Per thread, so cutAll() reaches only the lifelines made on the thread that calls it.
thread_local std::unordered_set<Lifeline*> lifelines;

}  // namespace

Lifeline::Lifeline(Object* target) : handle(target) { lifelines.insert(this); }

Lifeline::~Lifeline() { lifelines.erase(this); }

void Lifeline::cutAll() {
  for (Lifeline* lifeline : lifelines) lifeline->handle = {};
}

bool CallbackKey::operator==(const CallbackKey& other) const {
  if (_receiver != other._receiver || self != other.self) return false;
  // A function has no method, so two functions are equal only when `self`, their shared invoker,
  // is the same.
  if (method == nullptr || other.method == nullptr) return method == other.method;
  return method->sameMethod(*other.method);
}

void AnyCallback::bind(Object* owner) {
  // Set even for a null owner, which makes alive() false.
  owned = true;
  if (owner != nullptr && owner->livesInCallbacks()) hold(owner);
}

void AnyCallback::retain() { hold(_key.receiver()); }

void AnyCallback::hold(Object* owner) {
  if (owner != nullptr && owner->isShared() && !lifeline) lifeline = std::shared_ptr<Lifeline>(new Lifeline(owner));
}

StrongHandle AnyCallback::pinReceiver() const {
  Object* owner = _key.receiver();
  return owner != nullptr && owner->isShared() ? StrongHandle(owner) : StrongHandle();
}

}  // namespace velmora
