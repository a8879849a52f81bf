// Named colours, and the way a model spells a coat of paint.
#pragma once

#include <map>

#include "frame/ContentError.h"
#include "model/Solid.h"

namespace velmora::bake {

class Paints {
 public:
  bool knows(std::string_view name) const { return colours.contains(name); }
  void bind(const std::string& name, Vec colour) { colours[name] = colour; }

  /// A name or six hex digits, each "+" after it a step lighter and each "-" a step darker. As the screen shows it.
  Vec colour(std::string_view text, const Origin& origin) const;
  /// "colour[:finish[:second colour[:pitch]]]".
  Coat coat(std::string_view text, const Origin& origin) const;

 private:
  std::map<std::string, Vec, std::less<>> colours;
};

}  // namespace velmora::bake
