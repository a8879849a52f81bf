// Arithmetic in models: + - * / %, brackets, variables, and the functions sin and cos (of degrees), abs, floor and
// rnd (a repeatable number from 0 to 1).
#pragma once

#include <map>

#include "frame/ContentError.h"

namespace velmora::bake {

using Variables = std::map<std::string, float, std::less<>>;

float evaluate(std::string_view expression, const Variables& variables, const Origin& origin);

}  // namespace velmora::bake
