/*
 * Copies the tables of all files into the output, then checks that levels, ranges and job names
 * leave no gaps. Placing is finished before checking starts, because a rule may need a table from
 * a later file. The checks also read items and words from the output, so these must be baked
 * earlier.
 */
#include "tables/Tables.h"

#include <algorithm>

namespace velmora::bake {
namespace {

/// The game answers 0 for a value that no row holds, which would make finishing at once free.
struct RangeRule {
  std::string_view table;
  /// 0 where a row starts just above its low bound, 1 where it includes it.
  int step;
  /// The table and column of the durations that the ranges must reach.
  std::string_view reachTable{};
  std::size_t reachColumn = 0;
};

// With step 0 the rows 0 to 60 and 60 to 120 join up; with step 1 it is 1 to 5 and 6 to 10.
constexpr std::array<RangeRule, 6> RANGE_RULES{{
    {.table = "instantDeliver", .step = 0},
    {.table = "instantBuildRoom", .step = 0, .reachTable = "openRooms", .reachColumn = 4},
    {.table = "instantJobDone", .step = 0, .reachTable = "jobs", .reachColumn = 1},
    {.table = "collectionDuration", .step = 0},
    {.table = "openRooms", .step = 1},
    {.table = "homeCareAppear", .step = 1},
}};

/// Colours are written "#RRGGBB"; the game reads numbers.
void convertColours(Json& value) {
  if (value.is_structured()) {
    for (Json& member : value) convertColours(member);
  } else if (value.is_string() && value.get<std::string>().starts_with('#')) {
    // The colour is replaced in place: \"#FF8000\" becomes 16744448.
    value = std::stoi(value.get<std::string>().substr(1), nullptr, 16);
  }
}

int greatestNeeded(const RangeRule& rule, Output& output) {
  // Tables with step 1 must reach the number of user levels; the others start from 0 and are
  // raised by the durations below.
  int greatest = rule.step == 1 ? static_cast<int>(output.section("userLevels").size()) : 0;
  if (rule.table == "instantDeliver") {
    for (const Json& item : output.section("items")) greatest = std::max(greatest, item.value("deliverTime", 0));
  }
  for (const Json& row : output.section("configMap").value(rule.reachTable, Json::array())) {
    greatest = std::max(greatest, row.at(rule.reachColumn).get<int>());
  }
  return greatest;
}

void checkRanges(const Json& rows, const RangeRule& rule, int needed, const Origin& origin) {
  int covered = 0;
  for (const Json& row : rows) {
    const int low = row.at(0), high = row.at(1);
    // Rows must be sorted by their low bound, since each is compared only with what the rows
    // before it cover. Rows 0 to 60 and 90 to 120 are refused with a gap between 60 and 90.
    if (low > covered + rule.step) origin.refuse(fmt::format("a gap between {} and {}", covered, low));
    if (high < low) origin.refuse(fmt::format("the row {} runs backwards", row.dump()));
    // A short row inside an earlier, longer one must not reduce what is covered.
    covered = std::max(covered, high);
  }
  // Catches ranges that end too early, and also a table without rows when something is needed.
  if (covered < needed) origin.refuse(fmt::format("a gap between {} and {}", covered, needed));
}

void checkLevels(const Json& levels, const Origin& origin) {
  // Counting up to the number of entries is enough to find a hole: with levels 1, 2 and 4 there
  // are three entries, and level 3 is missing. A level without experience counts as a gap too.
  for (std::size_t level = 1; level <= levels.size(); ++level) {
    const auto entry = levels.find(std::to_string(level));
    if (entry == levels.end() || entry->value("exp", 0) <= 0) origin.refuse(fmt::format("a gap at level {}", level));
  }
}

void checkJobs(const Json& jobs, const Output& output, const Origin& origin) {
  for (const Json& job : jobs) {
    // The job's first column is written as JSON, so the number 7 asks for the word \"name_7\".
    const std::string key = "name_" + job.at(0).dump();
    if (!output.hasWord("jobs", key)) origin.refuse(fmt::format("the word jobs/{} is missing", key));
  }
}

void check(const Origin& origin, Output& output) {
  const std::string& name = origin.entry;
  // Points to the end of the rules for a table that has no range rule, hence the test before it is
  // used.
  const auto* rule = std::ranges::find(RANGE_RULES, name, &RangeRule::table);
  try {
    if (name == "userLevels") checkLevels(output.section(name), origin);
    if (name == "jobs") checkJobs(output.section("configMap")[name], output, origin);
    if (rule != RANGE_RULES.end()) {
      checkRanges(output.section("configMap")[name], *rule, greatestNeeded(*rule, output), origin);
    }
  } catch (const Json::exception& error) {
    origin.refuse(error.what());
  }
}

}  // namespace

void bakeTables(Workshop& workshop) {
  std::vector<Origin> tables;
  const auto place = [&](Json& target, const Json& table, const Origin& origin) {
    // A place that is not null was filled before, perhaps by another file, and would otherwise be
    // overwritten silently.
    if (!target.is_null()) origin.refuse("is given twice");
    target = table;
    tables.push_back(origin);
  };
  for (const auto& file : listFiles(workshop.content / "tables", ".json")) {
    Json sections = readJson(file);
    for (auto& [name, section] : sections.items()) {
      if (name == "uiStyle") convertColours(section);
      // Other sections are placed whole, so each must come from a single file. configMap is placed
      // table by table, which lets several files share it.
      if (name != "configMap") {
        place(workshop.output.section(name), section, {file, name});
        continue;
      }
      for (const auto& [key, table] : section.items()) place(workshop.output.section(name)[key], table, {file, key});
    }
  }
  for (const Origin& table : tables) check(table, workshop.output);
}

}  // namespace velmora::bake
