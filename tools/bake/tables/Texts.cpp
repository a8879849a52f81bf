/*
 * Reads the JSON files under content/texts and hands each word to the workshop's output, its list
 * of texts turned into an object keyed by locale.
 */
#include "tables/Texts.h"

namespace velmora::bake {
namespace {

Json byLocale(const Json& texts, const Origin& origin) {
  // A shorter list passes: one text fills just the first locale, and an empty list gives an empty
  // object.
  if (!texts.is_array() || texts.size() > LOCALES.size()) origin.refuse("expected [English, Chinese]");
  Json result = Json::object();
  for (std::size_t index = 0; index < texts.size(); ++index) result[LOCALES.at(index)] = texts[index];
  return result;
}

}  // namespace

void bakeTexts(Workshop& workshop) {
  for (const auto& file : listFiles(workshop.content / "texts", ".json")) {
    const Json groups = readJson(file);
    for (const auto& [group, words] : groups.items()) {
      for (const auto& [key, texts] : words.items()) {
        const Origin origin{file, fmt::format("{}/{}", group, key)};
        // "7" is refused and "7a" passes; an empty key has no non-digit, so it is refused too.
        if (group == "global" && key.find_first_not_of("0123456789") == std::string::npos) {
          origin.refuse("a global key of digits would swallow the placeholder of that number");
        }
        workshop.output.addWord(group, key, byLocale(texts, origin), origin);
      }
    }
  }
}

}  // namespace velmora::bake
