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

struct Other : Object {
  void add(int) {}
};

struct Wide : Object {
  void take(double) {}
  void takeLong(long long) {}
  void both(double, int) {}
};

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
  // What binds: a method of a base, fewer parameters than offered, and numbers that keep every value.
  Part derived;
  Wide wide;
  const Callback<Object&> base{&derived, &Object::livesInCallbacks};
  const Callback<int, double> first{&counter, &Counter::add};
  const Callback<int> widened{&wide, &Wide::take};
  const Callback<int> longer{&wide, &Wide::takeLong};
  const Callback<float, short> both{&wide, &Wide::both};
  const Callback<double> generic{UNOWNED, [](auto) {}};
  static_cast<void>(base);
  static_cast<void>(first);
  static_cast<void>(widened);
  static_cast<void>(longer);
  static_cast<void>(both);
  static_cast<void>(generic);

#if MISUSE == 1  // a number that loses its fraction
  add(2.5);
#elif MISUSE == 2   // a text for a number
  add(std::string("2"));
#elif MISUSE == 3   // too few arguments
  add();
#elif MISUSE == 4   // too many arguments
  add(1, 2);
#elif MISUSE == 5   // a constant object where the listener may change it
  hear(constant);
#elif MISUSE == 6   // a base class where the listener expects a derived one
  part(object);
#elif MISUSE == 7   // a callback whose parameters are forgotten cannot be called
  any(2);
#elif MISUSE == 8   // a method whose parameters do not fit what the callback offers
  const Callback<std::string> wrong{&counter, &Counter::add};
#elif MISUSE == 9   // a listener that would cut the fraction off what the callback passes
  const Callback<double> cut{&counter, &Counter::add};
#elif MISUSE == 10  // a listener whose first parameter would take the callback's first argument, not its second
  const Callback<double, int> shifted{&counter, &Counter::add};
#elif MISUSE == 11  // a receiver of another class than the method's
  Object* receiver = &counter;
  const Callback<int> foreign{receiver, &Other::add};
#elif MISUSE == 12  // a receiver of a base class, for a method of a derived one
  const Callback<int> downcast{object, &Counter::add};
#elif MISUSE == 13  // a function that would cut the fraction off
  const Callback<double> function{UNOWNED, [](int) {}};
#elif MISUSE == 14  // an owned function that would cut the fraction off
  const Callback<double> owned{&counter, [](int) {}};
#endif
}

}  // namespace velmora
