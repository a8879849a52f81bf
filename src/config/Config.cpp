#include "config/Config.h"

#include "base/lang/Lang.h"
#include "config/ConfigNode.h"

namespace velmora {
namespace {

/// The words of one locale, in the form that the language table reads.
Json formatObject(const ConfigNode& languages, std::string_view locale) {
  Json bundles = Json::object();
  for (const auto& bundle : languages.members()) {
    Json& words = bundles[bundle.key()] = Json::object();
    for (const auto& [key, texts] : json::members(bundle.json())) {
      if (json::has(texts, locale)) words[key] = json::at(texts, locale);
    }
  }
  return {{"bundles", std::move(bundles)}};
}

}  // namespace

void Config::merge(const ConfigNode& data) {
  HOST().merge(data["init"]);
  // Before the catalogue, whose items look their names up as they are read.
  Lang::initializeFromObject(formatObject(data["languages"], DEVICE().locale()), std::make_shared<LangWordParser>());
  ITEMS().merge(data["items"]);
  ITEM_CATES().merge(data["itemCates"]);
  ROOM().merge(data);
  STYLE().merge(data["locale"], data["uiStyle"]["text"]);
  USER_LEVEL().merge(data["userLevels"]);
  SAVED_RULES().merge(data);

  const auto tables = data["configMap"];
  QUICK_DELIVER().merge(tables);
  QUICK_BUILD_ROOM().merge(tables["instantBuildRoom"]);
  HOME_CARE().merge(data);
  NPC().merge(data["residents"]);
  PAYMENT().merge(data["payment"]);
  DAILY_REWARD().merge(tables["dailyReward"]);
  COLLECTION().merge(tables["collectionDuration"]);
  LOG().merge(data["logTypes"]);
  JOB().merge(tables);
  VIP().merge(tables);
}

}  // namespace velmora
