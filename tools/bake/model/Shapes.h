// The shape statements of the model language: box, gable, cyl, ball, rod, ring and star.
#pragma once

#include "model/Scope.h"

namespace velmora::bake {

bool isShape(std::string_view command);
/// How many words, the command included, come before the paint.
std::size_t wordsOfShape(std::string_view command);
/// One shape for each of the statement's positions.
std::vector<Shape> readShapes(const Statement& statement, const Scope& scope);

}  // namespace velmora::bake
