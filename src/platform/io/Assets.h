// The one name space of the bundles' pictures, clips and sounds (`service<Assets>()`). Each is decoded at first use
// and shared from then on.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/io/Bundle.h"

namespace velmora {

class Picture;
class Sound;
struct ClipData;

class Assets {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  /// Opens a bundle below the content folder, such as "asset/ui.bundle"; false when it cannot be read. A name that is
  /// already defined keeps its first definition.
  bool addBundle(std::string_view relativePath);

  bool has(std::string_view name) const { return symbols.contains(name); }

  /// Empty when the name is not defined as that kind, or is damaged. Whether that is a fault is the caller's to say.
  Ref<Picture> picture(std::string_view name);
  Ref<ClipData> clip(std::string_view name);
  Ref<Sound> sound(std::string_view name);

  /// Frees the decoded form once nothing else shows it; a later use decodes it again.
  void release(std::string_view name);

 private:
  struct Symbol {
    std::string_view kind;
    std::shared_ptr<const Bundle> bundle;
    const Json* entry;
    Ref<Object> decoded;
  };

  template <class T, class Decode>
  Ref<T> lookUp(std::string_view name, std::string_view kind, Decode decode);

  std::vector<std::shared_ptr<const Bundle>> bundles;
  std::map<std::string, Symbol, std::less<>> symbols;
};

}  // namespace velmora
