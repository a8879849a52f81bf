/*
 * Parses an SVG file with libxml2 into a tree of plain values and prints such a tree back as
 * markup. Reading copies every name, value and text recursively, so the tree stays valid after the
 * libxml2 document is freed. Rewriting and printing walk the same tree, and both tell a run of
 * text from an element by its empty name.
 */
#include "drawings/Element.h"

#include <memory>

#include <libxml/parser.h>

#include "frame/ContentError.h"
#include "frame/Files.h"

namespace velmora::bake {
namespace {

std::string textOf(const xmlChar* text) { return text == nullptr ? "" : reinterpret_cast<const char*>(text); }

// Comments and processing instructions are dropped. libxml2 keeps a prefix apart from the name, so
// "xlink:href" is stored as "href".
Element convert(const xmlNode& node) {
  Element element{.name = textOf(node.name)};
  for (const xmlAttr* attribute = node.properties; attribute != nullptr; attribute = attribute->next) {
    element.attributes[textOf(attribute->name)] = attribute->children ? textOf(attribute->children->content) : "";
  }
  for (const xmlNode* child = node.children; child != nullptr; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) {
      element.children.push_back(convert(*child));
    } else if (child->type == XML_TEXT_NODE && xmlIsBlankNode(child) == 0) {
      // Blank runs, mostly indentation between tags, never get here; other text keeps its
      // surrounding spaces.
      element.children.push_back({.text = textOf(child->content)});
    }
  }
  return element;
}

// The quote has to go because markup() puts values between double quotes: it turns into "&#34;".
std::string escaped(const std::string& text) {
  std::string result;
  for (const char letter : text) {
    const bool special = letter == '<' || letter == '&' || letter == '"';
    result += special ? fmt::format("&#{};", static_cast<int>(letter)) : std::string(1, letter);
  }
  return result;
}

}  // namespace

Element Element::read(const std::filesystem::path& file) {
  const std::string source = readFile(file);
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(source.data(), static_cast<int>(source.size()), nullptr, "UTF-8",
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
      xmlFreeDoc);
  if (!document) {
    const xmlError* error = xmlGetLastError();
    if (error == nullptr) throw ContentError(file, "file", "is empty");
    throw ContentError(file, fmt::format("line {}", error->line), error->message);
  }
  return convert(*xmlDocGetRootElement(document.get()));
}

std::string Element::attribute(const std::string& key, const std::string& fallback) const {
  const auto found = attributes.find(key);
  return found == attributes.end() ? fallback : found->second;
}

// The fallback stands in for a missing attribute only; one that is present but empty gives "".
std::string Element::take(const std::string& key, const std::string& fallback) {
  std::string value = attribute(key, fallback);
  attributes.erase(key);
  return value;
}

void Element::rewrite(const std::function<std::string(const std::string&)>& change) {
  if (name.empty()) text = change(text);
  for (auto& [key, value] : attributes) value = change(value);
  for (Element& child : children) child.rewrite(change);
}

// The map prints attributes in key order, so equal trees give equal strings.
std::string Element::markup() const {
  if (name.empty()) return escaped(text);
  std::string result = "<" + name;
  for (const auto& [key, value] : attributes) result += fmt::format(R"( {}="{}")", key, escaped(value));
  result += '>';
  for (const Element& child : children) result += child.markup();
  return result + "</" + name + ">";
}

}  // namespace velmora::bake
