/*
 * Reads whole entries of a zip archive into memory through libzip, and opens a bundle only if its
 * manifest parses.
 */
#include "platform/io/Bundle.h"

#include <zip.h>

namespace velmora {
namespace {

// 64 MiB; a larger entry is treated as missing, before any memory is set aside for it.
constexpr zip_uint64_t MAX_ENTRY_BYTES = 64 * 1024 * 1024;

}  // namespace

// Closes the archive without writing anything back.
void Bundle::Closer::operator()(zip* archive) const { zip_discard(archive); }

std::optional<Bundle> Bundle::open(const std::filesystem::path& file) {
  Bundle bundle;
  bundle.archive.reset(zip_open(file.c_str(), ZIP_RDONLY, nullptr));
  if (!bundle.archive) return std::nullopt;
  auto manifest = json::parse(bundle.read("manifest.json").value_or(""));
  if (!manifest) return std::nullopt;
  bundle._manifest = std::move(*manifest);
  return bundle;
}

bool Bundle::has(const std::string& entry) const {
  zip_stat_t status;
  // Looks only at the directory, so a damaged entry can pass here and still fail in read.
  return zip_stat(archive.get(), entry.c_str(), 0, &status) == 0 && status.size <= MAX_ENTRY_BYTES;
}

std::optional<std::string> Bundle::read(const std::string& entry) const {
  zip_stat_t status;
  if (zip_stat(archive.get(), entry.c_str(), 0, &status) != 0 || status.size > MAX_ENTRY_BYTES) return std::nullopt;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> input(zip_fopen_index(archive.get(), status.index, 0),
                                                                 &zip_fclose);
  std::string bytes(status.size, '\0');
  // An error gives -1 and an entry that ends early gives fewer bytes; both count as unreadable.
  if (!input || zip_fread(input.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
  return bytes;
}

}  // namespace velmora
