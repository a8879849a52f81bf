// Reading sources and writing results.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmora::bake {

using Json = nlohmann::ordered_json;

std::string readFile(const std::filesystem::path& file);

/// Allows comments and refuses a key that stands twice in one object.
Json readJson(const std::filesystem::path& file);

/// The files under a folder with the given extension (".svg"), sorted; none when the folder is missing.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder, std::string_view extension);

/// Replaces the file in one step, so that no reader sees half of it; leaves it alone when it already holds the bytes.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace velmora::bake
