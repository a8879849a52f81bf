// The mail composer's native side: it writes the mail, with its attachment, to the profile's `outbox/` and reports it
// sent.
#pragma once

#include "platform/extensions/ExtensionContext.h"

namespace velmora {

class LocalMailComposer final : public ExtensionContext {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  LocalMailComposer();

  bool available = true;
  /// Whether the player closes the composer without sending.
  bool cancels = false;

 private:
  std::string send(const Json& mail) const;
};

}  // namespace velmora
