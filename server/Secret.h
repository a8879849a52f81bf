// The secret that requests are signed with, and other texts that must not be guessed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::server {

std::string randomText(std::string_view alphabet, int length);

/// The secret kept in the data folder, readable by its owner only; made at the first use. Where it cannot be kept it
/// serves for this run alone.
std::string storedSecret(const std::filesystem::path& dataDir);

/// The server's own folder within a data folder, made on demand and closed to other users. No profile can have its
/// name.
std::filesystem::path privateFolder(const std::filesystem::path& dataDir);

}  // namespace velmora::server
