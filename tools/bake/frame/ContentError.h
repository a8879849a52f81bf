// The baker's refusal of bad content, worded so that the author can go straight to the fault.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace velmora::bake {

class ContentError : public std::runtime_error {
 public:
  ContentError(const std::filesystem::path& file, std::string_view entry, std::string_view problem)
      : std::runtime_error(fmt::format("{}: {}: {}", file.string(), entry, problem)) {}
};

/// The source file and entry that something was made from.
struct Origin {
  std::filesystem::path file;
  std::string entry;

  [[noreturn]] void refuse(std::string_view problem) const { throw ContentError(file, entry, problem); }
};

}  // namespace velmora::bake
