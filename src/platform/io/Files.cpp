/*
 * Replaces, extends and moves files in steps that a crash may separate, and answers failures as
 * error codes or empty results. `replaceFile` writes and syncs a draft beside the target, keeps
 * the old file under its backup name, and then renames the draft into place. `setAside` also works
 * by renaming, to a free name from `unusedPath`.
 */
#include "platform/io/Files.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace velmora {
namespace fs = std::filesystem;
namespace {

// Must be read right after the failing call, since later calls may change errno. In a return
// statement it is read before a Descriptor in scope closes.
std::error_code lastError() { return {errno, std::generic_category()}; }

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) ::close(number);
  }

  bool isOpen() const { return number >= 0; }

  std::error_code write(std::string_view bytes) const {
    while (!bytes.empty()) {
      // One call may take only part of the bytes, or be interrupted by a signal before it takes
      // any; both go round again with what is left.
      const auto written = ::write(number, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return lastError();
      if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
  }

  std::error_code sync() const { return ::fsync(number) == 0 ? std::error_code() : lastError(); }

 private:
  int number;
};

std::error_code makeFolderOf(const fs::path& file) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  return error;
}

void tell(const FileStepListener& afterStep, std::string_view step) {
  if (afterStep) afterStep(step);
}

std::error_code writeDurably(const fs::path& file, std::string_view bytes, const FileStepListener& afterStep) {
  const Descriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
  if (!output.isOpen()) return lastError();
  if (const auto error = output.write(bytes)) return error;
  tell(afterStep, "write");
  if (const auto error = output.sync()) return error;
  tell(afterStep, "sync");
  return {};
}

// A second link keeps `file` in place all the while; file systems without links get a copy. The new link is made
// under a name of its own and renamed over the old one, so that `previous` is never missing.
void keepAs(const fs::path& file, const fs::path& previous, const FileStepListener& afterStep) {
  std::error_code error;
  if (!fs::exists(file, error)) return;
  const auto draft = fs::path(previous) += ".tmp";
  // A leftover draft would make the new link fail. One can remain even after a rename that
  // succeeds, because rename does nothing when both names already link to the same file.
  fs::remove(draft, error);
  tell(afterStep, "removal");
  fs::create_hard_link(file, draft, error);
  if (error) {
    fs::copy_file(file, draft, fs::copy_options::overwrite_existing, error);
    if (error) return;
  }
  tell(afterStep, "link");
  fs::rename(draft, previous, error);
  tell(afterStep, "rename of the backup");
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::error_code replaceFile(const fs::path& file, std::string_view bytes, const fs::path& previous,
                            const FileStepListener& afterStep) {
  if (const auto error = makeFolderOf(file)) return error;
  // The draft lies in the same folder, since a rename is a single step only within one file
  // system.
  const auto draft = fs::path(file) += ".tmp";
  if (const auto error = writeDurably(draft, bytes, afterStep)) {
    ::unlink(draft.c_str());
    return error;
  }
  // Comes after the draft is durable and before the rename takes the old bytes out of `file`. A
  // backup that fails does not stop the replacement.
  if (!previous.empty()) keepAs(file, previous, afterStep);
  std::error_code error;
  fs::rename(draft, file, error);
  if (error) return error;
  tell(afterStep, "rename");
  // The new name itself survives a power cut only once its folder is written.
  if (const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY); folder.isOpen()) folder.sync();
  tell(afterStep, "sync of the folder");
  return {};
}

std::error_code appendLine(const fs::path& file, std::string_view line, std::uintmax_t maxBytes) {
  if (const auto error = makeFolderOf(file)) return error;
  std::error_code missing;
  // The line end is covered by `>=`: at 90 bytes with a limit of 100, a line of 9 still fits
  // exactly, and one of 10 moves the log away first. Without a log there is no size, and nothing
  // is moved.
  if (const auto size = fs::file_size(file, missing); !missing && size + line.size() >= maxBytes) {
    fs::rename(file, fs::path(file) += ".old", missing);
  }
  const Descriptor output(file, O_WRONLY | O_CREAT | O_APPEND);
  return output.isOpen() ? output.write(fmt::format("{}\n", line)) : lastError();
}

std::optional<fs::path> setAside(const fs::path& file, std::string_view program, std::string_view problem) {
  const auto aside = unusedPath(fs::path(file).replace_extension(".unreadable"));
  std::error_code error;
  fs::rename(file, aside, error);
  fmt::print(stderr, "{}: {} {}; {}\n", program, file.string(), problem,
             error ? error.message() : "it is kept as " + aside.filename().string());
  if (error) return std::nullopt;
  return aside;
}

fs::path unusedPath(const fs::path& wanted) {
  auto candidate = wanted;
  std::error_code error;
  for (int number = 2; fs::exists(candidate, error); ++number) {
    // Numbers the stem of `wanted` and not of the last candidate, which gives a-3.txt after
    // a-2.txt and not a-2-3.txt.
    candidate.replace_filename(fmt::format("{}-{}{}", wanted.stem().string(), number, wanted.extension().string()));
  }
  return candidate;
}

std::optional<fs::path> pathInside(const fs::path& root, std::string_view relative) {
  // Normalising first brings a climb out of the root to the front: `a/../../b` becomes `../b` and
  // is refused, while `a/../b` becomes `b`. The test for empty must precede the look at the first
  // part.
  const auto path = fs::path(relative).lexically_normal();
  if (path.empty() || path.is_absolute() || *path.begin() == "..") return std::nullopt;
  return root / path;
}

}  // namespace velmora
