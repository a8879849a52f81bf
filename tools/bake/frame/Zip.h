// The container of a bundle.
#pragma once

#include <map>
#include <string>

namespace velmora::bake {

/// Entries are stored as they are, since pictures are packed already, and all carry one date: equal entries give
/// equal bytes.
std::string zip(const std::map<std::string, std::string>& entries);

}  // namespace velmora::bake
