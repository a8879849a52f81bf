/*
 * Fills placeholders by walking from one closing brace to the next and asking a lookup for the
 * name before it.
 */
#include "base/lang/LangUtils.h"

namespace velmora::LangUtils {

std::string fillPlaceholders(std::string_view text,
                             const std::function<std::optional<std::string>(std::string_view)>& lookUp) {
  std::string result;
  for (auto close = text.find('}'); close != std::string_view::npos; close = text.find('}')) {
    // The nearest opening brace counts, so in "{a{0}" the name is 0 and "{a" stays as text.
    const auto open = text.rfind('{', close);
    const auto filling =
        open == std::string_view::npos ? std::nullopt : lookUp(text.substr(open + 1, close - open - 1));
    result.append(text.substr(0, filling ? open : close + 1)).append(filling.value_or(""));
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

std::string fillArgs(std::string_view text, std::span<const std::string> args) {
  return fillPlaceholders(text, [args](std::string_view name) -> std::optional<std::string> {
    for (std::size_t index = 0; index < args.size(); ++index) {
      // Compared as text, so {01} is not argument 1.
      if (name == std::to_string(index)) return args[index];
    }
    return std::nullopt;
  });
}

}  // namespace velmora::LangUtils
