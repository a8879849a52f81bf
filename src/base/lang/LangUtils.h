// Fills the numbered placeholders of a word.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"

namespace velmora::LangUtils {

/// Replaces each `{name}` for which `lookUp` has a text, in one pass: what is inserted is not searched again.
std::string fillPlaceholders(std::string_view text,
                             const std::function<std::optional<std::string>(std::string_view)>& lookUp);

/// Replaces `{0}`, `{1}`, ...; a placeholder without an argument stays as it is.
std::string fillArgs(std::string_view text, std::span<const std::string> args);

/// The texts of the arguments of a word, which are texts, numbers or lists of them.
template <class... Args>
std::vector<std::string> argumentTexts(const Args&... args) {
  std::vector<std::string> texts;
  [[maybe_unused]] const auto append = [&texts]<class T>(const T& argument) {
    if constexpr (std::integral<T>) {
      texts.push_back(std::to_string(argument));
    } else if constexpr (std::floating_point<T>) {
      texts.push_back(numberText(argument));
    } else if constexpr (std::convertible_to<T, std::string_view>) {
      texts.emplace_back(argument);
    } else {
      for (const auto& element : argument) {
        for (std::string& text : argumentTexts(element)) texts.push_back(std::move(text));
      }
    }
  };
  (append(args), ...);
  return texts;
}

}  // namespace velmora::LangUtils
