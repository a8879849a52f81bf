// Uses that Ref and Weak must refuse at compile time. Without a case this file compiles, so each case fails for itself.
#include <memory>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace velmora {

struct Thing : Object {
  int size = 0;
};

struct Part : Thing {};

void misuse() {
  Thing local;
  const Ref<Part> part = make<Part>();
  const Ref<Thing> ref = part;
  const Ref<Thing> other = share(ref.get());
  const Ref<Thing> none = nullptr;
  const Weak<Thing> weak = &local;
  const Weak<Object> weakBase = ref;
  const Weak<Thing> weakUp = Weak<Part>(part);
  Thing* raw = ref.get();
  const Thing* constant = raw;
  const bool same = ref == raw && ref == constant && raw == ref && ref == other && ref == part && weak == &local &&
                    weakBase == ref && weakUp == part && ref != nullptr && !(none == ref) && !none;
  static_cast<void>(same);
  static_cast<void>(ref->size + (*weak).size);
  const KeepAlive kept(&local);
  const StrongHandle copied = StrongHandle();
  static_cast<void>(copied);

#if MISUSE == 1  // deleting what a Ref owns
  delete ref;
#elif MISUSE == 2   // a Ref to a local
  const Ref<Thing> stack = &local;
#elif MISUSE == 3   // a Ref that adopts an object outside make
  const Ref<Thing> adopted(new Thing);
#elif MISUSE == 4   // a raw pointer taken from a Ref without naming it
  Thing* owned = ref;
#elif MISUSE == 5   // a raw pointer taken from a Weak without naming it
  Thing* observed = weak;
#elif MISUSE == 6   // a raw pointer assigned to a Ref
  Ref<Thing> assigned;
  assigned = raw;
#elif MISUSE == 7   // a Ref to a local, passed where a Ref is expected
  const auto keep = [](const Ref<Object>&) {};
  keep(&local);
#elif MISUSE == 8   // a Ref to a derived class from its base
  const Ref<Part> down = ref;
#elif MISUSE == 9   // deleting what a Weak observes
  delete weak;
#elif MISUSE == 10  // an owner of a local made outside the core
  const StrongHandle owner(&local);
#elif MISUSE == 11  // an owner that adopts an object outside make
  const StrongHandle adopted = StrongHandle::adopt(new Thing);
#elif MISUSE == 12  // a lifeline, which holds strongly, to a local
  const Lifeline line(&local);
#elif MISUSE == 13  // a keep-alive that outlives its scope
  const auto kept = std::make_unique<KeepAlive>(&local);
#elif MISUSE == 14  // a keep-alive moved out of its scope
  KeepAlive moved = std::move(kept);
#endif
}

}  // namespace velmora
