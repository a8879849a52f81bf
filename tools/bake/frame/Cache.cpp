/*
 * Keeps each result in a record file, in a folder for the recipe's name and version, under the
 * SHA-256 of its source. A lookup that finds no readable record makes the result and stores it.
 * There is no lock: two threads may make the same result, and writeFile() puts each record in
 * place in one step.
 */
#include "frame/Cache.h"

#include <array>
#include <optional>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace velmora::bake {
namespace {

std::string hashOf(std::string_view source) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(source.data()), source.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

// A record is one line of JSON with the facts and the file sizes, followed by the files.
std::string encode(const Baked& baked) {
  Json sizes = Json::array();
  for (const auto& file : baked.files) sizes.push_back(file.size());
  // dump() without indentation escapes line breaks, so the first '\n' ends the head even though
  // the files may hold more.
  std::string record = Json{{"sizes", sizes}, {"facts", baked.facts}}.dump() + '\n';
  for (const auto& file : baked.files) record += file;
  return record;
}

std::optional<Baked> decode(std::string_view record) {
  const std::size_t lineEnd = record.find('\n');
  if (lineEnd == std::string_view::npos) return std::nullopt;
  Json head = Json::parse(record.substr(0, lineEnd), nullptr, /*allow_exceptions=*/false);
  if (!head.is_object()) return std::nullopt;
  record.remove_prefix(lineEnd + 1);
  Baked baked;
  baked.facts = head["facts"];
  for (const std::size_t size : head["sizes"]) {
    // A record cut short counts as absent, and fetch() makes it anew.
    if (record.size() < size) return std::nullopt;
    baked.files.emplace_back(record.substr(0, size));
    record.remove_prefix(size);
  }
  return baked;
}

}  // namespace

Baked Cache::fetch(Recipe recipe, std::string_view source, const std::function<Baked()>& make) const {
  const auto file = folder / fmt::format("{}-{}", recipe.name, recipe.version) / hashOf(source);
  if (std::filesystem::exists(file)) {
    if (auto remembered = decode(readFile(file))) return std::move(*remembered);
  }
  // If this throws, nothing is stored.
  Baked baked = make();
  writeFile(file, encode(baked));
  return baked;
}

}  // namespace velmora::bake
