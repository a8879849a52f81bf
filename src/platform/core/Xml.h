// Reads a small XML document into a tree.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;
  std::vector<XmlElement> children;

  /// Empty when there is none.
  std::string attribute(const std::string& key) const;
};

/// The root element; none when the document is not well-formed.
std::optional<XmlElement> parseXml(std::string_view document);

}  // namespace velmora
