/*
 * Wraps the pictures found by AssetSymbol for display: getSprite() builds on getBitmap(), and both
 * can be given a copy of their own.
 */
#include "ui/asset/Asset.h"

#include "base/common/AssetSymbol.h"
#include "base/net/AppDomainUtil.h"
#include "config/Config.h"

namespace velmora::Asset {
namespace {

// A missing picture passes through as null, even when a clone is asked for.
Ref<Picture> clonedIf(bool clone, const Ref<Picture>& picture) { return clone && picture ? picture->copy() : picture; }

}  // namespace

bool hasAsset(std::string_view symbol) { return AppDomainUtil::hasDefinition(AssetSymbol::definitionName(symbol)); }

Ref<Picture> getBMD(std::string_view symbol, bool clone) { return clonedIf(clone, AssetSymbol::findPicture(symbol)); }

Ref<Bitmap> getBitmap(std::string_view symbol, bool clone) {
  return make<Bitmap>((clonedIf(clone, AssetSymbol::getPicture(symbol))).get());
}

Ref<Bitmap> getLocaleBitmap(std::string_view name) { return getBitmap(localeSymbol(name)); }

// For the locale "en", "Title" becomes "Title_en".
std::string localeSymbol(std::string_view name) { return std::string(name) + "_" + Config::DEVICE().locale(); }

Ref<Sprite> getSprite(std::string_view symbol, bool clone) {
  auto sprite = make<Sprite>();
  sprite->addChild(getBitmap(symbol, clone).get());
  return sprite;
}

}  // namespace velmora::Asset
