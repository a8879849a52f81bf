/*
 * Keeps the words in one table of named bundles and reads them out with their arguments filled in.
 * XML is first turned into the same record that the JSON route takes, so both load through one
 * function. Global words are put in while loading, whereas the parser's rules and the numbered
 * arguments are applied at each read.
 */
#include "base/lang/Lang.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Runtime.h"
#include "platform/core/Xml.h"

namespace velmora {
namespace {

struct LangTable {
  static constexpr bool MADE_ON_FIRST_USE = true;
  bool isLetter = false;
  std::string locale;
  // Map nodes do not move, so a reference to a bundle survives the adding of others.
  std::map<std::string, LangBundle, std::less<>> bundles;
};

std::string withGlobalWords(std::string_view text, const Json& globals) {
  return LangUtils::fillPlaceholders(text, [&](std::string_view key) {
    // A key that the globals lack leaves its placeholder standing, which is how {0} gets through
    // loading to be filled by an argument.
    return json::has(globals, key) ? std::optional(json::toText(json::at(globals, key))) : std::nullopt;
  });
}

Json bundlesOf(const XmlElement& root) {
  Json bundles = Json::object();
  for (const XmlElement& bundle : root.children) {
    if (bundle.name != "bundle") continue;
    // A repeated bundle name starts empty again, so the last one wins.
    Json& words = bundles[bundle.attribute("name")] = Json::object();
    for (const XmlElement& word : bundle.children) {
      if (word.name == "word") words[word.attribute("key")] = word.text;
    }
  }
  return bundles;
}

}  // namespace

LangBundle::LangBundle(std::string name, std::shared_ptr<const LangWordParser> parser)
    : _name(std::move(name)), parser(std::move(parser)) {}

void LangBundle::initializeFromObject(const Json& source) {
  for (const auto& [key, text] : json::members(source)) setWord(key, json::toText(text));
}

void LangBundle::setWord(std::string key, std::string text) { words.insert_or_assign(std::move(key), std::move(text)); }

std::string LangBundle::filledWord(std::string_view key, const std::vector<std::string>& args) const {
  const auto found = words.find(key);
  if (found == words.end()) {
    service<Diagnostics>().missingWord(_name + "/" + std::string(key));
    return {};
  }
  // The rules run before the arguments go in, so an argument that contains [red] is inserted as it
  // is.
  return LangUtils::fillArgs(parser ? parser->parse(found->second) : found->second, args);
}

namespace Lang {

void initializeFromObject(const Json& record, const std::shared_ptr<const LangWordParser>& parser) {
  if (record.is_null()) return;
  auto& table = service<LangTable>();
  table.isLetter = json::isTruthy(json::at(record, "isLetter"));
  table.locale = json::toText(json::at(record, "locale"));

  const Json& bundles = json::at(record, "bundles");
  // Taken raw from the record. If global a is "{b}" and b is "x", a word "{a}" becomes "{b}" and
  // not "x".
  const Json& globals = json::at(bundles, "global");
  for (const auto& [name, words] : json::members(bundles)) {
    // Assigning to the existing entry drops its old words but keeps its address, so references
    // handed out earlier see the new ones.
    LangBundle& bundle = getBundle(name) = LangBundle(name, parser);
    for (const auto& [key, text] : json::members(words))
      bundle.setWord(key, withGlobalWords(json::toText(text), globals));
  }
}

void initializeFromXML(std::string_view source, const std::shared_ptr<const LangWordParser>& parser) {
  const auto root = parseXml(source);
  if (!root) return;
  const std::string letter = root->attribute("isLetter");
  initializeFromObject({{"isLetter", letter == "1" || letter == "true"},
                        {"locale", root->attribute("locale")},
                        {"bundles", bundlesOf(*root)}},
                       parser);
}

LangBundle& getBundle(std::string_view name) {
  const std::string key(name);
  // The key is passed twice, as the map key and as the name of a bundle made here. An existing
  // bundle is left alone.
  return service<LangTable>().bundles.try_emplace(key, key).first->second;
}

bool hasWord(std::string_view bundle, std::string_view key) { return getBundle(bundle).hasWord(key); }

void setWord(std::string_view bundle, std::string key, std::string text) {
  getBundle(bundle).setWord(std::move(key), std::move(text));
}

bool isLetter() { return service<LangTable>().isLetter; }

const std::string& locale() { return service<LangTable>().locale; }

}  // namespace Lang
}  // namespace velmora
