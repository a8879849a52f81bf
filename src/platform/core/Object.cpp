/*
 * Counts owners and delays deletion. The last `StrongHandle` to go puts its object in this
 * thread's graveyard, and `collectGarbage` deletes it later unless it has a new owner by then. A
 * `WeakHandle` reaches the object through an anchor that can outlive it.
 */
#include "platform/core/Object.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace velmora {
namespace {

thread_local std::vector<Object*> graveyard;

}  // namespace

thread_local Object::MadeMark* Object::MadeMark::innermost = nullptr;

Object::MadeMark::MadeMark(const void* memory, std::size_t size)
    : begin(static_cast<const char*>(memory)), end(begin + size), outer(std::exchange(innermost, this)) {}

Object::MadeMark::~MadeMark() { innermost = outer; }

Object::Object() {
  const auto* self = reinterpret_cast<const char*>(this);
  for (MadeMark* mark = MadeMark::innermost; mark != nullptr; mark = mark->outer) {
    // Pointers into different objects are ordered by std::less alone.
    if (std::less<>()(self, mark->begin) || !std::less<>()(self, mark->end)) continue;
    // The first Object built in the marked memory takes the mark; an Object field built after its
    // base finds it taken and stays unmade.
    made = !std::exchange(mark->taken, true);
    return;
  }
}

void Object::requireMade(const Object& object) {
  if (!object.made) throw std::logic_error("Only an object that make created can be shared, not a field or a local");
}

Object::~Object() {
  if (anchor == nullptr) return;
  anchor->object = nullptr;
  if (--anchor->holders == 0) delete anchor;
}

void Object::collectGarbage() {
  while (!graveyard.empty()) {
    Object* object = graveyard.back();
    // Popped before the delete, whose destructors may bury further objects; the loop takes those
    // too.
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
  // An object already buried is not added again, since a second entry would delete it twice.
  if (object == nullptr || --object->owners > 0 || object->buried) return;
  object->buried = true;
  graveyard.push_back(object);
}

StrongHandle StrongHandle::adopt(Object* created) {
  StrongHandle handle;
  handle.object = created;
  // On a throw here or in `onCreated`, `handle` drops the only owner and so buries the object.
  if (!created->made)
    throw std::logic_error(std::string("An object built inside make took another object's mark: ") +
                           typeid(*created).name());
  created->shared = true;
  created->onCreated();
  return handle;
}

WeakHandle::WeakHandle(Object* target) {
  if (target == nullptr) return;
  // The first holder is the object itself, so the anchor lasts until both it and its observers are
  // gone.
  if (target->anchor == nullptr) target->anchor = new Object::Anchor{.object = target, .holders = 1};
  anchor = target->anchor;
  ++anchor->holders;
}

WeakHandle::~WeakHandle() {
  if (anchor != nullptr && --anchor->holders == 0) delete anchor;
}

void throwEmptyReference() { throw std::logic_error("Use of an empty reference"); }

}  // namespace velmora
