/*
 * Loads the symbols and shared definitions of a folder of SVG files and expands symbols into trees
 * without part references. The constructor fills the drawings, the definitions and the style
 * sheet; the other public methods only read them. Assembling walks a copy of the symbol and
 * replaces each "use" by a filled-in copy of its part. The definitions that the finished markup
 * still names through "url(#...)" are then collected separately.
 */
#include "drawings/Portfolio.h"

#include "drawings/Notation.h"
#include "frame/Files.h"

namespace velmora::bake {
namespace {

// Counts levels of elements, not just of parts, and turns endless recursion into an error.
constexpr int DEEPEST_NESTING = 40;
constexpr std::string_view ARGUMENT_PREFIX = "data-";
constexpr std::string_view REFERENCE_PREFIX = "url(#";

/// Moves the element's "data-" attributes into the arguments.
void takeArguments(Element& element, Arguments& arguments) {
  std::erase_if(element.attributes, [&](const auto& attribute) {
    if (!attribute.first.starts_with(ARGUMENT_PREFIX)) return false;
    // Overwrites an earlier value: data-tone="red" sets "tone" to "red", whatever it was.
    arguments[attribute.first.substr(ARGUMENT_PREFIX.size())] = attribute.second;
    return true;
  });
}

// Each copy sits in a group of its own, so the spoke's own transform still applies inside the
// turn. A count of 4 gives 0, 90, 180 and 270 degrees.
Element spokesOf(const Element& spoke, int count) {
  Element wheel{.name = "g"};
  for (int index = 0; index < count; ++index) {
    const std::string turn = fmt::format("rotate({:g})", 360.0 * index / count);
    wheel.children.push_back({.name = "g", .attributes = {{"transform", turn}}, .children = {spoke}});
  }
  return wheel;
}

}  // namespace

Portfolio::Portfolio(const std::filesystem::path& folder) {
  for (const auto& file : listFiles(folder, ".svg")) collect(Element::read(file), file);
}

void Portfolio::collect(const Element& group, const std::filesystem::path& file) {
  for (Element child : group.children) {
    // insert() keeps existing keys, so a child's own value wins over its group's. Merging before
    // the recursion hands attributes down through any number of groups, starting with the root
    // element's.
    child.attributes.insert(group.attributes.begin(), group.attributes.end());
    if (child.name == "symbol") {
      _drawings.push_back({child, {file, child.attribute("id")}});
    } else if (child.name == "defs") {
      for (const Element& definition : child.children) define(definition, file);
    } else {
      collect(child, file);
    }
  }
}

// Ids share one namespace across all files. Style elements need no id, since they are joined into
// one sheet.
void Portfolio::define(const Element& definition, const std::filesystem::path& file) {
  if (definition.name == "style") {
    styleSheet += definition.markup();
  } else if (!definitions.emplace(definition.attribute("id"), definition).second) {
    throw ContentError(file, definition.attribute("id"), "is defined twice");
  }
}

Element Portfolio::assemble(const Drawing& drawing) const {
  // A symbol can name its whole content, and then its own "data-" attributes are the part's arguments.
  Element symbol = drawing.symbol;
  if (symbol.attributes.contains("href")) {
    Element use{.name = "use", .attributes = symbol.attributes};
    // Presentation attributes stay on the symbol alone, so an opacity is not applied twice.
    std::erase_if(use.attributes,
                  [](const auto& entry) { return entry.first != "href" && !entry.first.starts_with(ARGUMENT_PREFIX); });
    // Lets the part write "{w/2}"; a data-w given on the symbol is kept.
    use.attributes.insert({{"data-w", symbol.attribute("width")}, {"data-h", symbol.attribute("height")}});
    // Standing first, the part is painted beneath the symbol's other children.
    symbol.children.insert(symbol.children.begin(), std::move(use));
    symbol.take("href");
  }
  return expand(std::move(symbol), 0);
}

Element Portfolio::expand(Element element, int depth) const {
  if (depth > DEEPEST_NESTING) throw std::invalid_argument("a part contains itself");
  // Taken before instantiate(), which would otherwise treat it as an argument of the part.
  const int spokes = std::stoi(element.take("data-spokes", "0"));
  if (element.name == "use") element = instantiate(std::move(element));
  // Runs after the replacement, so parts inside the inserted part are expanded too, with their
  // arguments already filled in.
  for (Element& child : element.children) child = expand(std::move(child), depth + 1);
  return spokes > 0 ? spokesOf(element, spokes) : element;
}

Element Portfolio::instantiate(Element use) const {
  // The fallback makes a missing href look up the empty name; substr(1) of an empty string would
  // throw std::out_of_range.
  const std::string reference = use.take("href", "#");
  const auto definition = definitions.find(reference.substr(1));
  if (definition == definitions.end()) throw std::invalid_argument(fmt::format("unknown part \"{}\"", reference));

  // SVG applies the list from right to left. With scale 2, turn 90, x 10 and y 5, the point (1, 0)
  // goes to (2, 0), (0, 2) and then (10, 7).
  const std::string placement =
      fmt::format("{} translate({} {}) rotate({}) scale({})", use.take("transform"), use.take("x", "0"),
                  use.take("y", "0"), use.take("data-turn", "0"), use.take("data-scale", "1"));
  Element part = definition->second;
  Arguments arguments;
  // The definition's own values come first as defaults, and those of the "use" override them.
  takeArguments(part, arguments);
  takeArguments(use, arguments);
  // A part can be placed several times, and an id must be unique within a document.
  part.take("id");
  part.rewrite([&](const std::string& text) { return fillArguments(text, arguments); });

  use.attributes["transform"] = placement;
  return {.name = "g", .attributes = std::move(use.attributes), .children = {std::move(part)}};
}

void Portfolio::findReferences(const std::string& markup, std::set<std::string>& found) const {
  for (auto at = markup.find(REFERENCE_PREFIX); at != std::string::npos; at = markup.find(REFERENCE_PREFIX, at)) {
    at += REFERENCE_PREFIX.size();
    const std::string id = markup.substr(at, markup.find(')', at) - at);
    if (!definitions.contains(id)) throw std::invalid_argument(fmt::format("unknown paint or filter \"{}\"", id));
    // Definitions can refer to others. Descending only on the first sighting also ends cycles.
    if (found.insert(id).second) findReferences(definitions.at(id).markup(), found);
  }
}

std::string Portfolio::definitionsFor(const std::string& markup) const {
  std::set<std::string> needed;
  // The style sheet goes into every result, so what it refers to is needed as well.
  findReferences(styleSheet + markup, needed);
  std::string result = styleSheet;
  for (const std::string& id : needed) result += definitions.at(id).markup();
  return result;
}

}  // namespace velmora::bake
