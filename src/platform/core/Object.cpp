#include "platform/core/Object.h"

#include <stdexcept>
#include <vector>

namespace velmora {
namespace {

thread_local std::vector<Object*> graveyard;

}  // namespace

Object::~Object() {
  if (anchor == nullptr) return;
  anchor->object = nullptr;
  if (--anchor->holders == 0) delete anchor;
}

void Object::collectGarbage() {
  while (!graveyard.empty()) {
    Object* object = graveyard.back();
    graveyard.pop_back();
    // It may have found a new owner meanwhile, as a child does that moves to another parent.
    if (object->owners > 0) {
      object->buried = false;
    } else {
      delete object;
    }
  }
}

StrongHandle::~StrongHandle() {
  if (object == nullptr || --object->owners > 0 || object->buried) return;
  object->buried = true;
  graveyard.push_back(object);
}

StrongHandle StrongHandle::adopt(Object* created) {
  StrongHandle handle;
  handle.object = created;
  created->shared = true;
  created->onCreated();
  return handle;
}

WeakHandle::WeakHandle(Object* target) {
  if (target == nullptr) return;
  if (target->anchor == nullptr) target->anchor = new Object::Anchor{.object = target, .holders = 1};
  anchor = target->anchor;
  ++anchor->holders;
}

WeakHandle::~WeakHandle() {
  if (anchor != nullptr && --anchor->holders == 0) delete anchor;
}

void throwEmptyReference() { throw std::logic_error("Use of an empty reference"); }

}  // namespace velmora
