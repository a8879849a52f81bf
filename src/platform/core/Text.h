// Small operations on UTF-8 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace velmora {

/// The shortest text that reads back as the same number: "3", "0.1", "1.1111111111111112".
std::string numberText(double value);

/// Cuts toward zero, stopping at the ends of the range; not-a-number gives 0.
int truncateToInt(double value);

/// Makes text from players or the server safe to put into markup.
std::string escapeMarkup(std::string_view text);

/// An empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view trim(std::string_view text);

/// Replaces what is not valid UTF-8 by the replacement character.
std::string validUtf8(std::string_view text);
std::size_t characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);

/// The readable name of a class, without the project's namespace.
std::string className(const std::type_info& type);
std::string className(std::type_index type);

}  // namespace velmora
