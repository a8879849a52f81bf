/*
 * Keeps each store as a JSON object in memory, backed by a file and the one written before it. The
 * constructor reads the second only when the first is not whole, picks one, and moves or copies
 * aside what cannot be used as it stands. `flush` marks the data as unwritten and books
 * `finishFlush`, which writes through the disk and tells the listeners. `close` shares `write`
 * with it and is called by `Stores` at its end.
 */
#include "platform/io/Stores.h"

#include <optional>

#include <fmt/format.h>

#include "platform/core/EventLoop.h"
#include "platform/core/Profile.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"

namespace velmora {
namespace fs = std::filesystem;

std::error_code DataDisk::replace(const fs::path& file, std::string_view bytes, const fs::path& previous) {
  return replaceFile(file, bytes, previous);
}

struct Store::Candidate {
  fs::path file;
  /// Nothing when the file does not exist.
  std::optional<Json> data;
  std::string bytes;
  StoreReading reading;

  bool exists() const { return data.has_value(); }
  bool usable() const { return data && reading.unusable.empty(); }
  bool whole() const { return usable() && reading.repairs.empty(); }
};

Store::Store(fs::path file, StoreCheck check)
    : file(std::move(file)), check(std::move(check)), disk(service<DataDisk>()) {
  auto current = read(this->file);
  if (current.whole()) {
    use(current);
    return;
  }
  auto earlier = read(previousFile());
  if (earlier.whole() || (!current.usable() && earlier.usable())) {
    // With the current file moved away, the next write finds nothing to turn into the previous
    // one, so the earlier file loaded here keeps its place until the write after.
    setAside(current, current.usable() ? "needs repairs, and the one before it does not"
                                       : std::string_view(current.reading.unusable));
    // Must come before `use`, which moves the bytes out of the candidate.
    if (!earlier.whole()) keepCopy(earlier, "is read with repairs");
    use(earlier);
    // A file that is not there at all is the moment of a write that a crash cut short, and lost nothing.
    if (current.exists()) _recovery = StoreRecovery::EARLIER_BROUGHT_BACK;
    if (!current.exists() && !earlier.whole()) _recovery = StoreRecovery::READ_WITH_REPAIRS;
    return;
  }
  if (earlier.exists() && !earlier.usable()) setAside(earlier, earlier.reading.unusable);
  if (current.usable()) {
    keepCopy(current, "is read with repairs");
    use(current);
    _recovery = StoreRecovery::READ_WITH_REPAIRS;
    return;
  }
  setAside(current, current.reading.unusable);
  if (current.exists() || earlier.exists()) _recovery = StoreRecovery::NONE_USABLE;
}

void Store::close() {
  // Changes made through `data()` count as unwritten only once `flush` has been called. A write
  // that fails here is not tried again by a second `close`.
  if (unwritten) write();
  unwritten = false;
}

void Store::flush() {
  unwritten = true;
  service<EventLoop>().afterEvent({this, &Store::finishFlush});
}

Store::Candidate Store::read(const fs::path& source) const {
  Candidate found{.file = source};
  std::error_code missing;
  if (!fs::exists(source, missing)) return found;
  found.bytes = readFile(source).value_or("");
  // A file that cannot be read or parsed still gets data, so that `exists` holds and it is set
  // aside rather than taken for missing.
  found.data = json::parse(found.bytes).value_or(Json());
  if (!found.data->is_object()) {
    found.reading.unusable = "cannot be read";
  } else if (check) {
    found.reading = check(*found.data);
  }
  return found;
}

void Store::use(Candidate& candidate) {
  if (!candidate.data) return;
  _data = std::move(*candidate.data);
  asRead = std::move(candidate.bytes);
  for (const auto& change : candidate.reading.repairs) {
    fmt::print(stderr, "velmora: {}: {}\n", candidate.file.string(), change);
    problems.push_back(fmt::format("{}: {}", candidate.file.filename().string(), change));
  }
}

void Store::setAside(const Candidate& candidate, std::string_view problem) {
  if (!candidate.data) return;
  problems.push_back(fmt::format("{} {}", candidate.file.filename().string(), problem));
  const bool moved = velmora::setAside(candidate.file, "velmora", problem).has_value();
  // Only the main file counts, since it alone would be made the previous one by the next write.
  fileIsDamaged = fileIsDamaged || (!moved && candidate.file == file);
}

void Store::keepCopy(const Candidate& candidate, std::string_view why) {
  if (!candidate.data || copyKept) return;
  const auto copy = unusedPath(fs::path(file).replace_extension(".damaged"));
  copyKept = !replaceFile(copy, candidate.bytes);
  fmt::print(stderr, "velmora: {} {}; {}\n", candidate.file.string(), why,
             copyKept ? "it is kept as it was as " + copy.filename().string() : "it could not be kept as it was");
}

void Store::keepAsRead(std::string_view why) {
  if (copyKept || asRead.empty()) return;
  // The data only marks the candidate as existing; without it `keepCopy` would return at once.
  keepCopy({.file = file, .data = Json(), .bytes = asRead}, why);
}

void Store::finishFlush() {
  // `write` sets `failing` anew, so the old value is saved to tell the first success after a
  // failure from any other.
  const bool failedBefore = failing;
  if (const auto error = write()) return onFailure(error);
  if (failedBefore) onRecovery();
}

std::error_code Store::write() {
  const auto bytes = json::dump(_data);
  // An empty path asks for no backup, which leaves the last good previous file alone when the
  // current one is damaged.
  const auto error = disk.replace(file, bytes, fileIsDamaged ? fs::path() : previousFile());
  // After a failure `unwritten` stays set, so `close` tries once more.
  unwritten = failing = static_cast<bool>(error);
  if (!error) {
    // Only a file that reads back as it was written may become the previous one with the next write.
    fileIsDamaged = readFile(file) != bytes;
    return {};
  }
  fmt::print(stderr, "velmora: {} cannot be written: {}\n", file.string(), error.message());
  return error;
}

fs::path Store::previousFile() const { return fs::path(file).replace_extension(".previous"); }

// The disk is made first, so that it outlives the stores, which write what they hold when they end.
Stores::Stores() { service<DataDisk>(); }

Stores::~Stores() {
  for (auto& [name, store] : opened) store->close();
}

Store& Stores::open(std::string_view name, const StoreCheck& check) {
  auto& store = opened[std::string(name)];
  if (!store) store = make<Store>(service<Profile>().folder() / fmt::format("{}.json", name), check);
  return *store;
}

}  // namespace velmora
