/*
 * Maps a symbol to its stored name and looks the picture up under it; the two lookups differ only
 * in reporting a miss, which names the symbol as the caller gave it.
 */
#include "base/common/AssetSymbol.h"

#include "base/net/AppDomainUtil.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace velmora::AssetSymbol {

std::string definitionName(std::string_view symbol) {
  std::string_view start = trim(symbol);
  // The sign is dropped only for the digit test: "-12" becomes "A-12", while "-gem" stays as it
  // is.
  if (start.starts_with('+') || start.starts_with('-')) start.remove_prefix(1);
  const bool isNumeric = !start.empty() && start.front() >= '0' && start.front() <= '9';
  return std::string(isNumeric ? "A" : "").append(symbol);
}

Ref<Picture> findPicture(std::string_view symbol) { return AppDomainUtil::getPicture(definitionName(symbol)); }

Ref<Picture> getPicture(std::string_view symbol) {
  auto picture = findPicture(symbol);
  if (!picture) service<Diagnostics>().missingSymbol(std::string(symbol));
  return picture;
}

}  // namespace velmora::AssetSymbol
