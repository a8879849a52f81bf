// The toolkit's native side: a device id made once for the profile, analytics that go no further than a file in the
// profile, and the profile's `album/` as the photo album.
#pragma once

#include <filesystem>

#include "platform/extensions/ExtensionContext.h"

namespace velmora {

class LocalToolkit final : public ExtensionContext {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  /// One JSON object a line: `time`, `call` and `arguments`.
  static constexpr std::string_view ANALYTICS_FILE = "analytics.log";
  static constexpr std::uintmax_t MAX_ANALYTICS_BYTES = 256 * 1024;

  LocalToolkit();
};

}  // namespace velmora
