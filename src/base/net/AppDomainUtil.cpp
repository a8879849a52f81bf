/*
 * Names are turned into keys of the loaded assets before they are looked up. The three getters
 * take the locale's variant if it is defined and the plain name otherwise, by a suffix that
 * initialize sets for all of them.
 */
#include "base/net/AppDomainUtil.h"

#include "platform/audio/Audio.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/io/Assets.h"

namespace velmora::AppDomainUtil {
namespace {

struct LocaleMode {
  static constexpr bool MADE_ON_FIRST_USE = true;
  /// Empty while the mode is off.
  std::string suffix;
};

std::string localised(std::string_view name) { return std::string(name) + service<LocaleMode>().suffix; }

// With the locale "de", "Logo" becomes "Logode" if that is defined and stays "Logo" if not.
std::string definedName(std::string_view name) { return hasDefinition(name) ? localised(name) : std::string(name); }

}  // namespace

void initialize(bool checkLocale, std::string locale) {
  service<LocaleMode>().suffix = checkLocale ? std::move(locale) : std::string();
}

// While the mode is off the suffix is empty, so this asks for the plain name.
bool hasDefinition(std::string_view name) { return service<Assets>().has(localised(name)); }

Ref<Picture> getPicture(std::string_view name) { return service<Assets>().picture(definedName(name)); }

Ref<Sound> getSound(std::string_view name) { return service<Assets>().sound(definedName(name)); }

Ref<Clip> instantiate(std::string_view name) {
  const auto data = service<Assets>().clip(definedName(name));
  if (!data) service<Diagnostics>().missingSymbol(std::string(name));
  return make<Clip>(data.get());
}

}  // namespace velmora::AppDomainUtil
