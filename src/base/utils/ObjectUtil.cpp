/*
 * Copies members between JSON records and converts loosely written truth values on the way.
 */
#include "base/utils/ObjectUtil.h"

namespace velmora::ObjectUtil {

bool parseBoolean(const Json& value) { return value == "true" || json::toNumber(value) == 1; }

Json parseValue(const Json& object, std::string_view key, bool asBoolean) {
  const Json& value = json::at(object, key);
  return asBoolean ? Json(parseBoolean(value)) : value;
}

Json& merge(Json& target, const Json& source, bool addAll) {
  for (const auto& [key, value] : json::members(source)) {
    // The target's present type decides the conversion: over a false, the text "true" is stored as
    // a boolean; over a text, it stays text.
    if (addAll || target.contains(key)) target[key] = parseValue(source, key, json::at(target, key).is_boolean());
  }
  return target;
}

void emptyMap(Json& object) { object = Json::object(); }

}  // namespace velmora::ObjectUtil
