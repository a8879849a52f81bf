// Figures that only another process can give: the real program's start, and memory after a long play.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// The argument that makes the bench play at random instead, and print its memory.
inline constexpr const char* PLAY_AT_RANDOM = "--play-at-random";

/// Plays the game headless at random with that seed for ten minutes of its time, and prints three figures in MB: the
/// resident memory after the first minute and at the end, and the peak.
int playAtRandom(std::uint64_t seed);

/// Runs a program and answers each line that it prints, until `line` answers false; then stops it.
void runPrinting(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                 const std::function<bool(const std::string&)>& line);

/// This bench's own program.
std::filesystem::path ownProgram();

}  // namespace velmora
