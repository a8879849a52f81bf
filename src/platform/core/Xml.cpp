/*
 * Builds a tree of elements through the callbacks of GLib's markup parser. They share a stack of
 * open elements: a start pushes one, text goes to the innermost, and an end moves the finished one
 * into its parent. An extra element at the bottom receives the root, so there is a parent for it
 * too.
 */
#include "platform/core/Xml.h"

#include <memory>

#include <glib.h>

namespace velmora {
namespace {

/// The open elements, innermost last, above one that receives the root.
using OpenElements = std::vector<XmlElement>;

void onStart(GMarkupParseContext*, const char* name, const char** keys, const char** values, void* open, GError**) {
  XmlElement& element = static_cast<OpenElements*>(open)->emplace_back();
  element.name = name;
  for (; *keys != nullptr; ++keys, ++values) element.attributes[*keys] = *values;
}

void onEnd(GMarkupParseContext*, const char*, void* open, GError**) {
  auto& elements = *static_cast<OpenElements*>(open);
  // Moved out before the pop destroys its slot; after the pop, the last element is the parent.
  XmlElement finished = std::move(elements.back());
  elements.pop_back();
  elements.back().children.push_back(std::move(finished));
}

void onText(GMarkupParseContext*, const char* text, gsize length, void* open, GError**) {
  // Text can come in several runs, such as before and after a child, and these are joined.
  static_cast<OpenElements*>(open)->back().text.append(text, length);
}

}  // namespace

std::string XmlElement::attribute(const std::string& key) const {
  const auto found = attributes.find(key);
  return found == attributes.end() ? std::string() : found->second;
}

std::optional<XmlElement> parseXml(std::string_view document) {
  if (document.empty()) return std::nullopt;
  const GMarkupParser parser{.start_element = onStart, .end_element = onEnd, .text = onText};
  OpenElements open(1);
  const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
      g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr), g_markup_parse_context_free);
  // The second call catches a document that ends with elements still open.
  const bool wellFormed = g_markup_parse_context_parse(context.get(), document.data(), std::ssize(document), nullptr) &&
                          g_markup_parse_context_end_parse(context.get(), nullptr);
  if (!wellFormed || open.front().children.empty()) return std::nullopt;
  return std::move(open.front().children.front());
}

}  // namespace velmora
