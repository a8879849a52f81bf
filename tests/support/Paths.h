// The folders that tests read and write.
#pragma once

#include <filesystem>

namespace velmora::paths {

std::filesystem::path project();
/// Where the programs of this build are.
std::filesystem::path programs();
/// The baked content: the folder that holds config/ and asset/.
std::filesystem::path bakedData();
std::filesystem::path screens();

}  // namespace velmora::paths
