// What the words of a model's statement mean at the place where it stands.
#pragma once

#include "model/Expression.h"
#include "model/Paints.h"
#include "model/Statement.h"

namespace velmora::bake {

struct Scope {
  Variables variables{};
  Paints paints{};
  Placement placement{};
  int depth = 0;

  float number(std::string_view text, const Statement& statement) const;
  /// "a|b|c".
  std::vector<float> alternatives(std::string_view text, const Statement& statement) const;
  /// "x,y,z", or one number for all three.
  Vec vector(std::string_view text, const Statement& statement) const;
  /// "a,b", or one number for both; the z of the result is 0.
  Vec pair(std::string_view text, const Statement& statement) const;
  /// "x,y,z" with alternatives in any coordinate: every combination of them.
  std::vector<Vec> positions(std::string_view text, const Statement& statement) const;
  /// The rotation in the statement's "turn" option: degrees about x, y and z, or one number for z alone.
  Placement turn(const Statement& statement) const;
  /// A coat, or "first|second|third@index" to pick one of several in turn.
  Coat coat(std::string_view text, const Statement& statement) const;
};

}  // namespace velmora::bake
