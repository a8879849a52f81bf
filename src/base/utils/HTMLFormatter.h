#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Wraps text in the markup that text fields render. The text itself is not escaped.
namespace velmora::HTMLFormatter {

std::string font(std::string_view text, std::uint32_t rgb, int size, std::string_view face = {});
std::string face(std::string_view text, std::string_view face);
std::string color(std::string_view text, std::uint32_t rgb);
std::string size(std::string_view text, int size);
std::string b(std::string_view text);
std::string i(std::string_view text);
std::string u(std::string_view text);

}  // namespace velmora::HTMLFormatter
