#pragma once

#include <string>
#include <string_view>

/// Takes addresses apart as plain text; nothing is escaped or checked.
namespace velmora::URLUtil {

std::string addGetParameter(std::string_view url, std::string_view name, std::string_view value);

/// The scheme and host of an "http://" address; empty for any other.
std::string getHost(std::string_view url, bool withSlash = true);

/// Everything before the file name.
std::string getPath(std::string_view url, bool withSlash = true);

std::string getFileName(std::string_view url, bool withExtension = false);

/// In lower case, without dot or query.
std::string getExtension(std::string_view url);

}  // namespace velmora::URLUtil
