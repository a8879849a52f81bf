/*
 * Each function searches for a separator and cuts the text there, returning a new string. A
 * separator that is not found gives the largest position, which substr takes as "to the end", so
 * several cases need no branch.
 */
#include "base/net/URLUtil.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace velmora::URLUtil {
namespace {

constexpr auto NOT_FOUND = std::string_view::npos;

std::string_view withoutQuery(std::string_view text) { return text.substr(0, text.find('?')); }

std::string upToSlash(std::string_view url, std::size_t slash, bool withSlash) {
  return std::string(url.substr(0, withSlash ? slash + 1 : slash));
}

}  // namespace

std::string addGetParameter(std::string_view url, std::string_view name, std::string_view value) {
  // The first parameter gives "a?x=1" and a second one "a?x=1&y=2".
  return fmt::format("{}{}{}={}", url, url.find('?') == NOT_FOUND ? '?' : '&', name, value);
}

std::string getHost(std::string_view url, bool withSlash) {
  constexpr std::string_view SCHEME = "http://";
  if (!url.starts_with(SCHEME)) return {};
  return upToSlash(url, std::min(url.find('/', SCHEME.size()), url.size()), withSlash);
}

std::string getPath(std::string_view url, bool withSlash) {
  const auto slash = url.rfind('/');
  return slash == NOT_FOUND ? std::string() : upToSlash(url, slash, withSlash);
}

std::string getFileName(std::string_view url, bool withExtension) {
  const auto slash = url.rfind('/');
  const auto name = withoutQuery(slash == NOT_FOUND ? url : url.substr(slash + 1));
  // The last dot counts, so "a.tar.gz" becomes "a.tar".
  return std::string(withExtension ? name : name.substr(0, name.rfind('.')));
}

std::string getExtension(std::string_view url) {
  const auto dot = url.rfind('.');
  if (dot == NOT_FOUND) return {};
  std::string extension(withoutQuery(url.substr(dot + 1)));
  // The parameter is an unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::ranges::transform(extension, extension.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace velmora::URLUtil
