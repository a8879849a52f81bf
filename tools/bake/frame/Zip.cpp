/*
 * Builds a zip archive in memory and returns its bytes. Closing the archive writes the dated
 * entries into a memory source, from which they are then read back.
 */
#include "frame/Zip.h"

#include <ctime>
#include <memory>
#include <stdexcept>

#include <zip.h>

namespace velmora::bake {
namespace {

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("a bundle cannot be packed");
}

// A zip file holds local time, so the date is given in local time too.
std::time_t fixedDate() {
  // Midnight on 1 January 2000: years count from 1900 and the month stays 0. A negative tm_isdst
  // lets mktime work out daylight saving.
  std::tm date{};
  date.tm_year = 100;
  date.tm_mday = 1;
  date.tm_isdst = -1;
  return std::mktime(&date);
}

std::string bytesOf(zip_source_t* source) {
  zip_stat_t status;
  require(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0);
  std::string bytes(status.size, '\0');
  require(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes));
  zip_source_close(source);
  return bytes;
}

}  // namespace

std::string zip(const std::map<std::string, std::string>& entries) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
  require(archive != nullptr);
  // The open archive drops its reference to the source on closing; this extra one keeps the bytes
  // readable afterwards, until unique_ptr releases it.
  zip_source_keep(memory.get());
  const std::time_t date = fixedDate();
  for (const auto& [name, bytes] : entries) {
    // The buffer source copies nothing and is read in zip_close, so the entry's bytes must stay in
    // place until then.
    const auto index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    require(index >= 0);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), date, 0);
  }
  require(zip_close(archive) == 0);
  return bytesOf(memory.get());
}

}  // namespace velmora::bake
