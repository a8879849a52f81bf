/*
 * Turns a class key back into a readable name by stripping the std::type_identity wrapper that
 * classKey puts around the class.
 */
#include "base/common/Instance.h"

#include "platform/core/Text.h"

namespace velmora {

std::string classKeyName(std::type_index key) {
  static constexpr std::string_view WRAPPER = "std::type_identity<";
  std::string name = className(key);
  if (name.starts_with(WRAPPER) && name.ends_with('>'))
    name = name.substr(WRAPPER.size(), name.size() - WRAPPER.size() - 1);
  return name;
}

}  // namespace velmora
