/*
 * Turns the statements under content/missions into the "missions" section of the output and the
 * words that go with it. A single book takes all statements in turn: a guide becomes one entry, a
 * line becomes one entry for each mission in its body. Every entry starts in the same helper,
 * which numbers it and derives its rules; missions then gain a room, prizes, conditions and texts.
 * Checks look at entries already made and at the "maps" and "items" sections, so both the order of
 * statements and the earlier stages matter. A broken rule is refused at the statement that breaks
 * it.
 */
#include "missions/Missions.h"

#include <algorithm>

#include "model/Statement.h"

namespace velmora::bake {
namespace {

/// A smaller count would cut a guide short, and with a larger one it would never end.
constexpr std::pair<std::string_view, int> GUIDE_STEPS[] = {
    {"welcome_guide", 6},          {"collection_guide", 6},  {"jobs_area_click_guide", 1}, {"buildroom_guide", 5},
    {"itemclean_guide", 1},        {"itemfix_guide", 1},     {"npc_setting_guide", 1},     {"open_friend_guide", 1},
    {"default_friend_guide", 1},   {"help_friend_guide", 2}, {"friend_panel_guide", 2},    {"free_gift_item_guide", 1},
    {"combination_item_guide", 1},
};

constexpr std::string_view ACTIONS[] = {
    "deliver",      "takephoto",         "userreview",      "decorate",          "add_friend",
    "visit_friend", "clean_help_friend", "fix_help_friend", "water_help_friend", "friend_buy",
};

constexpr std::string_view EVENTS[] = {
    "welcome_completed",        "item_need_clean",       "item_need_fix",          "open_friend_completed",
    "default_friend_completed", "help_friend_completed", "friend_panel_completed",
};

constexpr std::string_view COMMON = "common";
constexpr std::string_view FRIEND = "friend";

bool isOneOf(std::span<const std::string_view> names, std::string_view name) {
  return std::ranges::count(names, name) > 0;
}

/// The English and the Chinese text, from that word of the statement on.
Json textsOf(const Statement& statement, std::size_t first) {
  // The locales are read in the order of LOCALES, so with first = 2 the English text is word 2 and
  // the Chinese one word 3. A "#" is refused because addTexts uses it to separate the parts of a
  // description.
  Json texts = Json::object();
  for (const std::string_view locale : LOCALES) {
    const std::string& text = statement.word(first++, fmt::format("the text in {}", locale));
    if (text.find('#') != std::string::npos) statement.refuse("a text cannot hold a \"#\"");
    texts[locale] = text;
  }
  return texts;
}

/// Whether a thing of that category, sub-category and star would advance the condition.
bool fits(const Json& condition, std::string_view cate, std::string_view subCate, int star) {
  // A key that the condition lacks falls back to the value it is compared with, so it matches
  // anything. A condition with cate "chair" and star 2 takes any sub-category of chair with 2
  // stars or more, but no chair with 1.
  return condition.value("cate", cate) == cate && condition.value("subCate", subCate) == subCate &&
         condition.value("star", 0) <= star;
}

class MissionBook {
 public:
  // Assigning an empty array discards what the section held. The reference stays valid while other
  // sections are added, since the output keeps them for its whole life.
  explicit MissionBook(Output& output) : output(output), missions(output.section("missions") = Json::array()) {}

  void addGuide(const Statement& guide) {
    guide.allowOptions({"level", "event"});
    const std::string& action = guide.word(2, "the action");
    // The projection compares only the name in each pair; the step count found with it becomes the
    // count of the guide's single condition.
    const auto* steps = std::ranges::find(GUIDE_STEPS, action, &std::pair<std::string_view, int>::first);
    if (steps == std::end(GUIDE_STEPS)) guide.refuse(fmt::format("unknown guide \"{}\"", action));

    Json& entry = add(guide, COMMON);
    entry["attributes"]["silence"] = 1;
    entry["conditions"].push_back({{"action", action}, {"count", steps->second}});
  }

  void addLine(const Statement& line) {
    line.expectCommand("line");
    const std::string& type = line.word(1, "the type");
    for (const Statement& mission : line.body) addMission(mission, type);
  }

 private:
  // Appends an entry with empty conditions and returns a reference to it, which holds only until
  // the next entry is appended, as the array may move. Guides and missions share one set of
  // numbers.
  Json& add(const Statement& source, std::string_view type) {
    const int mid = source.integers(source.word(1, "the number"), 1).front();
    if (!mids.insert(mid).second) source.refuse("the number is given twice");
    // The size is read before the entry is appended, so "sort" runs 1, 2, 3 in the order of the
    // statements, guides included.
    missions.push_back({{"mid", mid},
                        {"attributes", {{"type", type}, {"sort", missions.size() + 1}}},
                        {"rules", rulesOf(source, type)},
                        {"conditions", Json::array()}});
    return missions.back();
  }

  Json rulesOf(const Statement& source, std::string_view type) const {
    Json rules = Json::array();
    const auto add = [&](std::string_view name, Json value) { rules.push_back({{"name", name}, {"value", value}}); };
    // Open at the top, or a player who is already past the figure would never get the mission.
    if (const int level = source.integer("level", 0)) add("level", fmt::format("{}-0", level));
    if (const int value = source.integer("value", 0)) add("home_value", fmt::format("{}-0", value));
    if (const int earlier = source.integer("after", 0)) {
      // A mission is listed only once it is complete, so it can follow neither itself nor a later
      // one, and no circle can arise. Guides are never listed and cannot be named here.
      if (!listed.contains(earlier)) source.refuse(fmt::format("no listed mission {} stands before it", earlier));
      add("complete", earlier);
    }
    if (const auto event = source.option("event")) {
      if (!isOneOf(EVENTS, *event)) source.refuse(fmt::format("unknown event \"{}\"", *event));
      // This check has to come after the other rules are added, as it relies on `rules` holding
      // them.
      if (!rules.empty() || type != COMMON)
        source.refuse("an event is forgotten at a restart, so it must be the only rule of a common mission");
      add("event", *event);
    }
    return rules;
  }

  void addMission(const Statement& mission, const std::string& type) {
    mission.expectCommand("mission");
    mission.allowOptions({"level", "value", "after", "event", "room", "skip", "coin", "cash", "experience"});
    Json& entry = add(mission, type);
    // Any type other than these two is itself the name of the room; common and friend missions may
    // name one with the "room" option.
    const bool isRoomLine = type != COMMON && type != FRIEND;
    if (const auto room = isRoomLine ? type : mission.option("room")) {
      // The keys of the first element of "maps" are the known rooms, so that section must be
      // filled before any mission with a room is read.
      if (!output.section("maps").front().contains(*room)) mission.refuse(fmt::format("unknown room \"{}\"", *room));
      entry["attributes"]["room"] = *room;
    }
    // Asks whether the option is given, not for its value, so a price of 0 is written too. It must
    // be set before the conditions are read, because a photo condition looks for it.
    if (mission.option("skip")) entry["attributes"]["skipcost"] = mission.integer("skip", 0);
    for (const char* currency : {"coin", "cash", "experience"}) {
      // The array comes into being with the first prize. An amount of 0 adds nothing, so a mission
      // with only zero amounts is refused below.
      if (const int amount = mission.integer(currency, 0)) entry["prizes"].push_back({{currency, amount}});
    }
    if (!entry.contains("prizes")) mission.refuse("it has no prize");

    // The first statement of the body is the description and each one after it is a condition,
    // hence the subspan from 1 here and in addTexts.
    if (mission.body.size() < 2) mission.refuse("it needs a description and a condition");
    for (const Statement& condition : std::span(mission.body).subspan(1)) addCondition(condition, entry);
    addTexts(mission, entry["mid"].dump());
    listed.insert(entry["mid"].get<int>());
  }

  // Checks the condition against those already in the entry and appends it last, so that it is
  // never compared with itself.
  void addCondition(const Statement& source, Json& entry) const {
    const std::string& action = source.command();
    if (!isOneOf(ACTIONS, action)) source.refuse(fmt::format("unknown action \"{}\"", action));
    Json condition = {{"action", action}, {"count", source.integer("count", 1)}};
    if (condition["count"] < 1) source.refuse("the count must be 1 or more");
    if (action == "takephoto" && !entry["attributes"].contains("skipcost"))
      source.refuse("not every device can mail a photo, so the mission needs a price for skipping");

    if (action == "deliver") {
      readGoods(source, condition);
      checkDelivery(source, condition, entry);
    } else {
      source.allowOptions({"count"});
      // Deliveries may repeat, as they can ask for different goods; any other action is allowed
      // once in a mission.
      if (std::ranges::any_of(entry["conditions"], [&](const Json& earlier) { return earlier["action"] == action; }))
        source.refuse("only the first condition of this action would count");
    }
    entry["conditions"].push_back(std::move(condition));
  }

  static void readGoods(const Statement& source, Json& condition) {
    source.allowOptions({"of", "star", "count"});
    if (const auto goods = source.option("of")) {
      // "chair/stool" sets both category and sub-category, while "chair" alone leaves the
      // sub-category out, so that every kind of chair fits.
      const auto names = split(*goods, '/');
      condition["cate"] = names.front();
      if (names.size() > 1) condition["subCate"] = names.back();
    }
    if (const int star = source.integer("star", 0)) condition["star"] = star;
  }

  void checkDelivery(const Statement& source, const Json& condition, const Json& entry) const {
    if (!entry["attributes"].contains("room")) source.refuse("a delivery needs a room");
    const bool isOnSale = std::ranges::any_of(output.section("items"), [&](const Json& item) {
      const auto names = split(item.at("cate").get<std::string>(), ':');
      // Only items with status 1 count as on sale, and an item without a star counts as having 1.
      // For a category without a colon, the one name serves as both category and sub-category.
      return item.value("status", 0) == 1 && fits(condition, names.front(), names.back(), item.value("star", 1));
    });
    if (!isOnSale) source.refuse("nothing in the shop fits");
    // Keys missing from the new condition are passed as "" or 0, which a demand in the earlier one
    // does not match. So "chair" before "chair/stool" is refused, the reverse order is accepted,
    // and two equal conditions are refused.
    for (const Json& earlier : entry["conditions"]) {
      if (earlier["action"] == "deliver" &&
          fits(earlier, condition.value("cate", ""), condition.value("subCate", ""), condition.value("star", 0)))
        source.refuse("an earlier, wider condition would take its items");
    }
  }

  void addTexts(const Statement& mission, const std::string& key) {
    mission.body.front().expectCommand("says");
    Json description = textsOf(mission.body.front(), 1);
    for (const Statement& condition : std::span(mission.body).subspan(1)) {
      // The texts are held in a named variable because items() only refers to them and a temporary
      // would be gone before the loop ran.
      for (const Json texts = textsOf(condition, 1); const auto& [locale, text] : texts.items()) {
        // "Hello" with the condition "Bring chairs" becomes "Hello#Bring chairs  {0}/{1}"; each
        // further condition appends another such part.
        description[locale].get_ref<std::string&>() += "#" + text.get<std::string>() + "  {0}/{1}";
      }
    }
    // Word 1 of a mission is its number, so its title starts at word 2.
    output.addWord("mission_title", key, textsOf(mission, 2), mission.origin);
    output.addWord("mission_desc", key, description, mission.origin);
  }

  Output& output;
  Json& missions;
  std::set<int> mids;
  std::set<int> listed;
};

}  // namespace

void bakeMissions(Workshop& workshop) {
  MissionBook book(workshop.output);
  for (const Statement& statement : readStatements(workshop.content / "missions", ".missions")) {
    // Whatever is not a guide goes to addLine, which refuses any command other than "line".
    statement.command() == "guide" ? book.addGuide(statement) : book.addLine(statement);
  }
}

}  // namespace velmora::bake
