// Every drawing of content/drawings with the parts, paints and filters they share.
#pragma once

#include <set>

#include "drawings/Element.h"
#include "frame/ContentError.h"

namespace velmora::bake {

/// A `<symbol>`, with the attributes it takes over from the groups around it.
struct Drawing {
  Element symbol;
  Origin origin;
};

class Portfolio {
 public:
  explicit Portfolio(const std::filesystem::path& folder);

  const std::vector<Drawing>& drawings() const { return _drawings; }

  /// The drawing with every part put in its place. Throws std::invalid_argument for an unknown part or argument.
  Element assemble(const Drawing& drawing) const;

  /// The style sheet and the paints, filters and clip paths that a piece of markup needs.
  std::string definitionsFor(const std::string& markup) const;

 private:
  void collect(const Element& group, const std::filesystem::path& file);
  void define(const Element& definition, const std::filesystem::path& file);
  Element expand(Element element, int depth) const;
  Element instantiate(Element use) const;
  void findReferences(const std::string& markup, std::set<std::string>& found) const;

  std::vector<Drawing> _drawings;
  std::map<std::string, Element> definitions;
  std::string styleSheet;
};

}  // namespace velmora::bake
