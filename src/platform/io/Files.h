// Reading and writing whole files. Failures are answers, not exceptions: a full disk must not end the game.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace velmora {

/// The bytes of a regular file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Hears each step of `replaceFile` as it is done ("write", "sync", "link", "rename", ...), so that a test can stop the
/// program between any two.
using FileStepListener = std::function<void(std::string_view step)>;

/// Replaces a file so that a crash at any moment leaves the old or the new bytes, never a mixture. Missing folders are
/// made. With `previous`, the replaced file lives on under that name, and at no moment is there no file under it once
/// there has been one.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes,
                            const std::filesystem::path& previous = {}, const FileStepListener& afterStep = {});

/// Adds a line to a log. A log that would grow past `maxBytes` first takes the place of `<file>.old`.
std::error_code appendLine(const std::filesystem::path& file, std::string_view line, std::uintmax_t maxBytes);

/// Renames a file that cannot be used to the first free `<stem>.unreadable`, keeping it for inspection, and says so on
/// standard error under the name of `program`. Answers the new name, or nothing when the file could not be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file, std::string_view program,
                                              std::string_view problem);

/// The first of `name.ext`, `name-2.ext`, `name-3.ext`, ... that does not exist yet.
std::filesystem::path unusedPath(const std::filesystem::path& wanted);

/// `relative` below `root`, or nothing when it is absolute or climbs out of the root.
std::optional<std::filesystem::path> pathInside(const std::filesystem::path& root, std::string_view relative);

}  // namespace velmora
