// The language table: every text that the game shows, by bundle and key.
//
//   Lang::getWord("levelUp", "notice_1", level)
//
// A word comes back as markup for a text field. Arguments are inserted as they are, so text from players or the server
// goes through `escapeMarkup` first.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/lang/LangUtils.h"
#include "base/lang/LangWordParser.h"
#include "platform/core/Json.h"

namespace velmora {

class LangBundle {
 public:
  explicit LangBundle(std::string name, std::shared_ptr<const LangWordParser> parser = nullptr);

  const std::string& name() const { return _name; }

  /// Adds or replaces the words of an object of keys and texts.
  void initializeFromObject(const Json& words);

  /// A missing word reads as the empty text, and is told to Diagnostics.
  template <class... Args>
  std::string getWord(std::string_view key, const Args&... args) const {
    return filledWord(key, LangUtils::argumentTexts(args...));
  }
  void setWord(std::string key, std::string text);
  bool hasWord(std::string_view key) const { return words.contains(key); }

 private:
  std::string filledWord(std::string_view key, const std::vector<std::string>& args) const;

  std::string _name;
  std::shared_ptr<const LangWordParser> parser;
  std::map<std::string, std::string, std::less<>> words;
};

namespace Lang {

/// Fills the table from {isLetter, locale, bundles: {name: {key: text}}}, replacing the bundles that the record names.
/// `{key}` in any word becomes the word of that key in the bundle "global".
void initializeFromObject(const Json& record, const std::shared_ptr<const LangWordParser>& parser = nullptr);
/// The same from `<lang isLetter locale><bundle name><word key>text</word></bundle></lang>`.
void initializeFromXML(std::string_view source, const std::shared_ptr<const LangWordParser>& parser = nullptr);

/// An unknown bundle is made empty. The reference stays good for the whole run.
LangBundle& getBundle(std::string_view name);

template <class... Args>
std::string getWord(std::string_view bundle, std::string_view key, const Args&... args) {
  return getBundle(bundle).getWord(key, args...);
}
bool hasWord(std::string_view bundle, std::string_view key);
void setWord(std::string_view bundle, std::string key, std::string text);

bool isLetter();
const std::string& locale();

}  // namespace Lang
}  // namespace velmora
