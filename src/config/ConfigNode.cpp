/*
 * Pairs a JSON value with the dotted path that leads to it, so that a bad entry can be reported by
 * its full name. Each step down goes through child(), which extends the path, and fail() turns the
 * path into the text of a ConfigError. A node keeps only a pointer to its value, so the parsed
 * document must stay in place while nodes are in use.
 */
#include "config/ConfigNode.h"

#include <fmt/format.h>

#include "base/tracer/Tracer.h"

namespace velmora {

ConfigNode::ConfigNode(const Json& value, std::string path, std::string key)
    : value(&value), path(std::move(path)), _key(std::move(key)) {}

// A member that is present but null fails here as well, because exists() tests for null alone.
ConfigNode ConfigNode::operator[](std::string_view name) const {
  requireObject();
  auto found = optional(name);
  if (!found.exists()) found.fail("is missing");
  return found;
}

ConfigNode ConfigNode::optional(std::string_view name) const { return child(json::at(*value, name), name); }

std::vector<ConfigNode> ConfigNode::members() const {
  requireObject();
  std::vector<ConfigNode> nodes;
  for (const auto& item : value->items()) nodes.push_back(child(item.value(), item.key()));
  return nodes;
}

std::vector<ConfigNode> ConfigNode::elements(std::size_t minimum) const {
  if (!value->is_array()) fail("must be an array");
  if (value->size() < minimum) fail(fmt::format("must hold at least {} elements", minimum));
  std::vector<ConfigNode> nodes;
  // The count so far is the index of the element, so the third element of "rooms" is reported as
  // "rooms.2".
  for (const auto& element : *value) nodes.push_back(child(element, std::to_string(nodes.size())));
  return nodes;
}

int ConfigNode::integer(int fallback) const { return exists() ? json::toInt(*value) : fallback; }

double ConfigNode::real(double fallback) const { return exists() ? json::toNumber(*value) : fallback; }

std::string ConfigNode::text() const { return json::toText(*value); }

bool ConfigNode::isOne() const { return json::isOne(*value); }

std::vector<int> ConfigNode::integers(std::size_t minimum) const {
  std::vector<int> numbers;
  // A null element still counts towards the minimum and reads as 0.
  for (const auto& element : elements(minimum)) numbers.push_back(element.integer());
  return numbers;
}

void ConfigNode::traceUnknownKeys(const std::string& tag, std::span<const char* const> known) const {
  for (const auto& [name, member] : json::members(*value)) {
    if (std::ranges::find(known, std::string_view(name)) == known.end()) Tracer::add(tag, name);
  }
}

void ConfigNode::fail(std::string_view problem) const {
  throw ConfigError(path.empty() ? fmt::format("the top level {}", problem) : fmt::format("\"{}\" {}", path, problem));
}

ConfigNode ConfigNode::child(const Json& childValue, std::string_view name) const {
  // The root has an empty path and adds no dot: "init" stays "init", and its member "api" becomes
  // "init.api".
  return ConfigNode(childValue, fmt::format("{}{}{}", path, path.empty() ? "" : ".", name), std::string(name));
}

void ConfigNode::requireObject() const {
  if (!value->is_object()) fail("must be an object");
}

}  // namespace velmora
