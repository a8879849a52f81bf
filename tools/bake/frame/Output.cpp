/*
 * Gathers the baked pictures, clips, sounds, words and loose files in memory and writes them out
 * together. Each named item first claims its name and then goes into the archive of its bundle or
 * into the word lists. Writing adds the manifests, zips the bundles and saves the configuration.
 * Until then nothing reaches the disk.
 */
#include "frame/Output.h"

#include <cctype>
#include <numeric>
#include <set>

#include "frame/Image.h"
#include "frame/Zip.h"

namespace velmora::bake {
namespace {

// The number of entries decides where a symbol lands, so adding one moves many symbols to other
// bundles.
constexpr std::array ITEM_BUNDLES{"item",  "item2", "item3", "item4",  "item5", "item6",
                                  "item7", "item8", "item9", "item10", "item11"};
/// In the order of Bundle, after ITEMS.
constexpr std::array OTHER_BUNDLES{"locale", "motion", "sound", "ui", "ui2", "builtin"};

// Only items are spread by a hash of their name, which is the same on every run. "A1" gives 65 *
// 31 + 49 = 2064, and 2064 % 11 = 7 picks "item8".
std::string bundleName(Bundle bundle, const std::string& symbol) {
  if (bundle != Bundle::ITEMS) return OTHER_BUNDLES.at(static_cast<std::size_t>(bundle) - 1);
  const auto mix = [](std::size_t sum, unsigned char letter) { return sum * 31 + letter; };
  return ITEM_BUNDLES.at(std::accumulate(symbol.begin(), symbol.end(), std::size_t{0}, mix) % ITEM_BUNDLES.size());
}

// Each entry keeps its opening brace but not the closing one: "{count} of {max}" gives "{count"
// and "{max". As a set it ignores order and repetition, which may differ between languages.
std::set<std::string> placeholdersOf(const std::string& text) {
  std::set<std::string> placeholders;
  for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    placeholders.insert(text.substr(open, text.find('}', open) - open));
  }
  return placeholders;
}

}  // namespace

// Pictures, clips and sounds share one namespace. emplace() leaves the first owner in place, so
// the message can name its file.
void Output::claim(const std::string& name, const Origin& origin) {
  const auto [known, isNew] = sourceOfName.emplace(name, origin.file);
  if (!isNew) origin.refuse(fmt::format("the name \"{}\" is already taken in {}", name, known->second.string()));
}

void Output::addPicture(Bundle bundle, const std::string& symbol, std::string png, const Origin& origin) {
  // "12" becomes "A12". A symbol really called "A12" then clashes, and claim() refuses the later
  // one.
  const std::string name = std::isdigit(static_cast<unsigned char>(symbol[0])) != 0 ? "A" + symbol : symbol;
  claim(name, origin);
  Archive& archive = archives[bundleName(bundle, name)];
  archive.manifest["pictures"][name] = {{"file", name + ".png"}, {"density", DENSITY}};
  archive.entries[name + ".png"] = std::move(png);
}

void Output::addClip(const std::string& name, std::vector<ClipFrame> frames, bool loops, const Origin& origin) {
  if (frames.empty()) origin.refuse("a clip needs a frame");
  if (loops && frames.size() < 2) origin.refuse("a looping clip needs at least two frames");
  claim(name, origin);
  Archive& archive = archives[bundleName(Bundle::MOTION, name)];
  Json list = Json::array();
  for (ClipFrame& frame : frames) {
    // The list grows with each frame, so files count from 1: "name/1.png", "name/2.png".
    const std::string file = fmt::format("{}/{}.png", name, list.size() + 1);
    list.push_back({{"file", file}, {"x", frame.x}, {"y", frame.y}});
    archive.entries[file] = std::move(frame.png);
  }
  archive.manifest["clips"][name] = {{"density", DENSITY}, {"frames", std::move(list)}};
}

void Output::addSound(const std::string& name, std::string wav, const Origin& origin) {
  claim(name, origin);
  Archive& archive = archives[bundleName(Bundle::SOUND, name)];
  archive.manifest["sounds"][name] = {{"file", name + ".wav"}};
  archive.entries[name + ".wav"] = std::move(wav);
}

void Output::addWord(const std::string& group, const std::string& key, const Json& texts, const Origin& origin) {
  for (const std::string_view locale : LOCALES) {
    const auto text = texts.find(locale);
    if (text == texts.end() || !text->is_string() || text->get_ref<const std::string&>().empty()) {
      origin.refuse(fmt::format("no text in {}", locale));
    }
    // The first locale is compared with itself, after the check above has shown that it holds
    // text; the later ones can rely on that.
    if (placeholdersOf(*text) != placeholdersOf(texts.at(LOCALES.front()))) {
      origin.refuse(fmt::format("the placeholders in {} differ from those in {}", locale, LOCALES.front()));
    }
  }
  // Reached only when every locale has passed, so a refused word leaves no trace.
  claim(group + "/" + key, origin);
  words[group][key] = texts;
}

bool Output::hasWord(const std::string& group, const std::string& key) const {
  return words.contains(group) && words.at(group).contains(key);
}

// Claims no name: a second call with the same path replaces the bytes.
void Output::addFile(const std::filesystem::path& path, std::string bytes) { files[path] = std::move(bytes); }

Json Output::configuration() const {
  Json data = sections;
  // Set after copying the sections, so it replaces one of the same name.
  data["languages"] = words;
  return {{"data", std::move(data)}};
}

void Output::write(const std::filesystem::path& folder) const {
  const auto writeBundle = [&](const std::string& name) {
    // A bundle that got nothing is still written, with just its manifest. The copy lets the
    // manifest be added while this object stays unchanged.
    Archive archive = archives.contains(name) ? archives.at(name) : Archive{};
    archive.entries["manifest.json"] = archive.manifest.dump();
    // "builtin" lies in the output folder itself, the others under "asset".
    writeFile((name == "builtin" ? folder : folder / "asset") / (name + ".bundle"), zip(archive.entries));
  };
  for (const char* name : ITEM_BUNDLES) writeBundle(name);
  for (const char* name : OTHER_BUNDLES) writeBundle(name);
  writeFile(folder / "config" / "config.data", configuration().dump());
  for (const auto& [path, bytes] : files) writeFile(folder / path, bytes);
}

}  // namespace velmora::bake
