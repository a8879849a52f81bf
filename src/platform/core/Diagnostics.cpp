/*
 * Turns uncaught errors into problems and hands each problem to the listeners in turn.
 */
#include "platform/core/Diagnostics.h"

#include <system_error>

#include <fmt/format.h>

#include "platform/core/Text.h"

namespace velmora {

void Diagnostics::uncaught(const std::exception& error) {
  const auto* numbered = dynamic_cast<const std::system_error*>(&error);
  report(
      {Problem::Kind::UNCAUGHT_ERROR, error.what(), className(typeid(error)), numbered ? numbered->code().value() : 0});
}

void Diagnostics::report(const Problem& problem) {
  // Iterates over a copy, since a listener may add another and so reallocate the list.
  for (const auto& listener : std::vector(listeners)) {
    try {
      listener(problem);
    } catch (const std::exception& error) {
      // Printed instead of reported, as reporting would call the failing listener again.
      fmt::print(stderr, "velmora: while reporting \"{}\": {}\n", problem.text, error.what());
    }
  }
}

}  // namespace velmora
