// Calls that a Callback must refuse at compile time. Without a case this file compiles, so each case fails for itself.
#include <string>

#include "platform/core/Callback.h"

namespace velmora {

struct Counter : Object {
  void add(int amount) { total += amount; }
  void hear(Object&) {}
  int total = 0;
};

struct Part : Object {};

void misuse() {
  Counter counter;
  const Callback<int> add{&counter, &Counter::add};
  const Callback<Object&> hear{&counter, &Counter::hear};
  const Callback<Part*> part{UNOWNED, [](Part*) {}};
  const AnyCallback& any = add;
  const Object& constant = counter;
  Object* object = &counter;
  add(2);
  hear(counter);
  part(nullptr);
  static_cast<void>(any);
  static_cast<void>(constant);
  static_cast<void>(object);

#if MISUSE == 1  // a number that loses its fraction
  add(2.5);
#elif MISUSE == 2  // a text for a number
  add(std::string("2"));
#elif MISUSE == 3  // too few arguments
  add();
#elif MISUSE == 4  // too many arguments
  add(1, 2);
#elif MISUSE == 5  // a constant object where the listener may change it
  hear(constant);
#elif MISUSE == 6  // a base class where the listener expects a derived one
  part(object);
#elif MISUSE == 7  // a callback whose parameters are forgotten cannot be called
  any(2);
#elif MISUSE == 8  // a method whose parameters do not fit what the callback offers
  const Callback<std::string> wrong{&counter, &Counter::add};
#endif
}

}  // namespace velmora
