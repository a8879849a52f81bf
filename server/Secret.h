// The secret that requests are signed with, and other texts that must not be guessed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::server {

std::string randomText(std::string_view alphabet, int length);

/// Whether `signature` is what the secret makes of a call of `path` by `uid` with its `key`, as the game signs it.
bool isSignature(std::string_view signature, std::string_view secret, std::string_view uid, std::string_view path,
                 std::string_view key);

/// The secret kept in the data folder, readable by its owner only; made at the first use. Where it cannot be kept it
/// serves for this run alone.
std::string storedSecret(const std::filesystem::path& dataDir);

/// The server's own folder within a data folder, made on demand and closed to other users. No profile can have its
/// name.
std::filesystem::path privateFolder(const std::filesystem::path& dataDir);

}  // namespace velmora::server
