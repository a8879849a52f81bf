// Finds the named pictures, clips and sounds of the loaded bundles.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace velmora {

class Clip;
class Picture;
class Sound;

namespace AppDomainUtil {

/// In locale mode a name directly followed by the locale is preferred to the plain name.
void initialize(bool checkLocale = false, std::string locale = {});

/// In locale mode, whether the locale's variant is defined.
bool hasDefinition(std::string_view name);

/// Shared by all who ask; empty when there is no such definition.
Ref<Picture> getPicture(std::string_view name);
Ref<Sound> getSound(std::string_view name);

/// A new clip. A missing one is told to Diagnostics and has no frames.
Ref<Clip> instantiate(std::string_view name);

}  // namespace AppDomainUtil
}  // namespace velmora
