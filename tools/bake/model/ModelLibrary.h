// Every colour, palette, part and model of content/models, and the interpreter that turns a model into solids.
// docs/content.md describes the language.
#pragma once

#include "model/Expression.h"
#include "model/Paints.h"
#include "model/Statement.h"

namespace velmora::bake {

class ModelLibrary {
 public:
  explicit ModelLibrary(std::vector<Statement> statements);

  struct Order {
    std::string model;
    /// Empty for the model's own colours.
    std::string palette{};
    Variables variables{};
  };

  /// `asker` is blamed for an unknown model or palette.
  Model build(const Order& order, const Origin& asker) const;

 private:
  class Builder;

  Paints colours;
  std::map<std::string, Statement> palettes, definitions;
};

}  // namespace velmora::bake
