// An SVG source as a plain tree that can be copied, rewritten and printed.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmora::bake {

struct Element {
  /// Empty for a run of text.
  std::string name{};
  std::string text{};
  std::map<std::string, std::string> attributes{};
  std::vector<Element> children{};

  static Element read(const std::filesystem::path& file);

  std::string attribute(const std::string& key, const std::string& fallback = "") const;
  /// Removes the attribute and answers what it held.
  std::string take(const std::string& key, const std::string& fallback = "");

  /// Passes every attribute value and text of the tree through `change`.
  void rewrite(const std::function<std::string(const std::string&)>& change);

  std::string markup() const;
};

}  // namespace velmora::bake
