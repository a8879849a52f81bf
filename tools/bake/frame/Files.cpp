/*
 * Reads, lists and writes files for the baker. Unreadable sources and faulty JSON end in a
 * ContentError that names the file.
 */
#include "frame/Files.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <set>

#include "frame/ContentError.h"

namespace velmora::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ContentError(file, "file", "cannot be read");
  std::string bytes(fs::file_size(file), '\0');
  stream.read(bytes.data(), std::ssize(bytes));
  return bytes;
}

Json readJson(const fs::path& file) {
  // One set of keys for each object still open, innermost last, so the same key may stand in
  // nested or neighbouring objects.
  std::vector<std::set<std::string>> openObjects;
  const auto refuseRepeats = [&](int, Json::parse_event_t event, Json& value) {
    if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
    if (event == Json::parse_event_t::object_end) openObjects.pop_back();
    if (event == Json::parse_event_t::key && !openObjects.back().insert(value.get<std::string>()).second) {
      // Not a parse_error, so it passes the handler below unchanged.
      throw ContentError(file, value.get<std::string>(), "stands twice");
    }
    return true;
  };
  try {
    return Json::parse(readFile(file), refuseRepeats, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& error) {
    throw ContentError(file, "syntax", error.what());
  }
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no specified order.
  std::ranges::sort(files);
  return files;
}

void writeFile(const fs::path& file, std::string_view bytes) {
  // An unchanged file keeps its modification time. Comparing sizes first often spares reading it.
  if (fs::exists(file) && fs::file_size(file) == bytes.size() && readFile(file) == bytes) return;
  fs::create_directories(file.parent_path());
  std::random_device random;
  // The random name keeps two writers of one file apart; lying beside the target, the draft can be
  // renamed within one file system.
  const fs::path draft = fmt::format("{}.{:x}{:x}.part", file.string(), random(), random());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Buffered bytes may fail only on closing, so the check has to follow it and precede the rename.
  stream.close();
  if (!stream) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  fs::rename(draft, file);
}

}  // namespace velmora::bake
