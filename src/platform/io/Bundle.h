// One asset bundle: a zip file whose manifest names the pictures, clips and sounds inside it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"

struct zip;

namespace velmora {

class Bundle {
 public:
  /// Nothing when the file is missing, is no zip or has no readable manifest.
  static std::optional<Bundle> open(const std::filesystem::path& file);

  const Json& manifest() const { return _manifest; }
  /// Nothing when the entry is missing or damaged.
  std::optional<std::string> read(const std::string& entry) const;
  bool has(const std::string& entry) const;

 private:
  struct Closer {
    void operator()(zip* archive) const;
  };

  std::unique_ptr<zip, Closer> archive;
  Json _manifest;
};

}  // namespace velmora
