// Reads the markup of text fields into plain text and the runs of format over it.
#pragma once

#include <string>
#include <vector>

#include "platform/display/TextField.h"

namespace velmora {

struct StyledText {
  struct Run {
    /// Bytes of `text`.
    std::size_t start = 0;
    std::size_t end = 0;
    TextFormat format;
    std::string href;
  };

  /// Always valid UTF-8, with "\n" for every line break.
  std::string text;
  std::vector<Run> runs;
  TextAlign align = TextAlign::LEFT;

  static StyledText fromPlain(std::string_view text, const TextFormat& format);
  static StyledText fromMarkup(std::string_view markup, const TextFormat& format);
};

}  // namespace velmora
