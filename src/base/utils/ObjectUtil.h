// Merging of loosely typed records.
#pragma once

#include "platform/core/Json.h"

namespace velmora::ObjectUtil {

/// True for true, "true" and whatever reads as the number 1.
bool parseBoolean(const Json& value);

Json parseValue(const Json& object, std::string_view key, bool asBoolean = false);

/// Copies the members that the target already has, or all of them. A truth value stays a truth value.
Json& merge(Json& target, const Json& source, bool addAll = false);

void emptyMap(Json& object);

}  // namespace velmora::ObjectUtil
