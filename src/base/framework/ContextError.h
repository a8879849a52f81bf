// Misuse of the framework that the compiler cannot catch.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

class ContextError : public std::logic_error {
 public:
  static constexpr std::string_view E_MEDIATORMAP_OVR =
      "Mediator Class has already been mapped to a View Class in this context";

  explicit ContextError(const std::string& message = {}, int id = 0) : std::logic_error(message), _id(id) {}

  int id() const { return _id; }

 private:
  int _id;
};

}  // namespace velmora
