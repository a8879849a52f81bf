/*
 * Damages JSON at three depths: single values anywhere in a tree, the shape of a user data, and
 * the raw bytes of a text. Value and structural damage edit the tree in place, and the caller
 * writes it out afterwards. Structural damage makes one change of the requested kind per call,
 * handing the kinds that concern single entries to damageEntry(). It expects a good user data with
 * its items and rooms filled, because it indexes straight into them. Every choice comes from the
 * caller's generator, so reordering draws changes what a seed produces.
 */
#include "soak/Mutation.h"

#include <span>
#include <vector>

namespace velmora::soak {
namespace {

// Mixes every JSON kind with values at the edges of number ranges, such as the limits of 32 and 64
// bit integers, and with texts that look like numbers, ids, markup or paths.
const Json WILD_VALUES = Json::parse(R"([
  null, true, false, 0, 1, 2, 3, -1, 0.5, 99, 2147483647, -2147483648, 4294967296, 9223372036854775807, 1e300, -1e300,
  "", "0", "1", "-1", "x", "r1", "1010", "5001", "5023", "../../etc/passwd", "<font size='99'><a href='x'>", "{0}{1}",
  "0|0|0|0|1", "9_9|_", "file:///etc/passwd", [], {}, [[]], [null], [1, 2, 3], {"0": {}}, {"rooms": 5}, [{}, {}]
])");

void mutateOne(Json& value, Random& random) {
  // Going down a level at a time reaches the small sections as often as the large ones.
  if (value.is_structured() && !value.empty() && random.below(8) > 0) {
    // Of the visits that get here, one in twelve erases the child and the others go on into it. A
    // scalar, an empty container or a one in eight stop is replaced as a whole instead.
    const auto child = std::next(value.begin(), random.below(static_cast<int>(value.size())));
    if (random.below(12) > 0) return mutateOne(*child, random);
    value.erase(child);
  } else {
    value = WILD_VALUES[random.below(static_cast<int>(WILD_VALUES.size()))];
  }
}

// The result refers into choices, so a temporary array serves only within the same full
// expression, where the caller copies the value.
template <class T, std::size_t N>
const T& anyOf(const std::array<T, N>& choices, Random& random) {
  return choices[static_cast<std::size_t>(random.below(static_cast<int>(N)))];
}

/// A member of an object, chosen at random; the object must not be empty.
Json::object_t::iterator anyMember(Json& object, Random& random) {
  return std::next(object.get_ref<Json::object_t&>().begin(), random.below(static_cast<int>(object.size())));
}

/// The fields that every item, room, mission and room of residents holds.
const std::array<const char*, 16> ITEM_FIELDS = {
    "id",         "gid",        "houseID",        "x",      "y",        "z",           "o",       "status",
    "careStatus", "createTime", "deliveryStatus", "roomId", "careTime", "needDeliver", "showNew", "hasBuy"};
const std::array<const char*, 4> ROOM_FIELDS = {"status", "tile", "createTime", "buildIndex"};
const std::array<const char*, 2> MISSION_FIELDS = {"mid", "status"};
const std::array<const char*, 2> RESIDENT_FIELDS = {"images", "imageOn"};

/// A place inside the sections, and the fields that each of its entries holds.
struct Entries {
  // Points into the caller's tree, which lets damageEntry() tell the sections apart by comparing
  // addresses.
  Json* parent;
  std::span<const char* const> fields;
};

/// The items, the walls among them, the rooms, the missions or the residents; never an empty one.
Entries anyEntries(Json& userData, Random& random) {
  Json& rooms = userData["houses"]["beijing"]["rooms"];
  std::vector<Entries> places = {{&userData["items"], ITEM_FIELDS}, {&rooms, ROOM_FIELDS}};
  if (!json::elements(userData["missions"]).empty()) places.push_back({&userData["missions"], MISSION_FIELDS});
  if (!json::members(userData["residents"]).empty()) places.push_back({&userData["residents"], RESIDENT_FIELDS});
  return places.at(static_cast<std::size_t>(random.below(static_cast<int>(places.size()))));
}

// Lists are drawn from by index and objects by member, so the caller need not know which form a
// section has.
Json& anyEntry(Json& entries, Random& random) {
  if (entries.is_array()) return entries.at(static_cast<std::size_t>(random.below(static_cast<int>(entries.size()))));
  return anyMember(entries, random)->second;
}

void damageEntry(Json& userData, StructuralDamage kind, Random& random) {
  const auto [entries, fields] = anyEntries(userData, random);
  Json& entry = anyEntry(*entries, random);
  const char* field = fields[static_cast<std::size_t>(random.below(static_cast<int>(fields.size())))];
  switch (kind) {
    case StructuralDamage::ENTRY_REMOVED:
      // A thing may have been sold and a room's residents may move out, but a room of the house is never gone.
      if (random.below(2) == 0 && entries == &userData["houses"]["beijing"]["rooms"]) {
        // The room is drawn anew and need not be the one entry refers to. That reference may
        // dangle from here on and is not used again.
        entries->erase(anyMember(*entries, random)->first);
      } else {
        entry.erase(field);
      }
      break;
    case StructuralDamage::ENTRY_EMPTIED:
      // Missions and residents may well be none; things and rooms never are.
      if (random.below(8) == 0 &&
          (entries == &userData["items"] || entries == &userData["houses"]["beijing"]["rooms"])) {
        *entries = Json::object();
      } else {
        entry = random.below(2) == 0 ? Json::object() : Json::array();
      }
      break;
    case StructuralDamage::ENTRY_OF_ANOTHER_KIND: {
      const std::array<Json, 5> others = {"file:///etc/passwd", 17, Json::array({entry}), Json::parse("[{}, {}]"),
                                          Json::object({{"0", 1}})};
      // Indexing a field the entry lacks adds it as null, which the test below allows for.
      Json& target = random.below(2) == 0 ? entry : entry[field];
      // A field that is null may as well hold a text or a number, so only a list or a record is surely of another kind.
      const auto sameKind = [&](const Json& other) {
        // Numbers are compared as a group because the library has several number types: a parsed 5
        // is unsigned while the literal 17 is signed, so their types differ though both are
        // numbers.
        return other.type() == target.type() || (other.is_number() && target.is_number()) ||
               (target.is_null() && !other.is_structured());
      };
      // The redraw ends, since text, number, list and record are all among the choices and no
      // target rules out every one of them.
      Json other = anyOf(others, random);
      while (sameKind(other)) other = anyOf(others, random);
      target = std::move(other);
      break;
    }
    case StructuralDamage::KEY_RENAMED: {
      Json& named =
          random.below(4) == 0 ? userData["houses"] : (random.below(2) == 0 && entries->is_object() ? *entries : entry);
      const auto member = anyMember(named, random);
      // Key and value are taken out first, as erasing invalidates the member.
      const std::string key = member->first;
      Json value = std::move(member->second);
      named.erase(key);
      // Only the last character changes: "beijing" becomes "beijinx" and "5001" becomes "500x". In
      // an item, "x" becomes "y" and its value replaces the one already there.
      named[key.substr(0, key.size() - 1) + static_cast<char>(key.back() == 'x' ? 'y' : 'x')] = std::move(value);
      break;
    }
    default:
      break;
  }
}

// Removal draws from these alone, whereas a change of kind may hit any of SECTIONS that is
// present.
const std::array<const char*, 3> NEEDED_SECTIONS = {"user", "items", "houses"};
const std::array<const char*, 6> SECTIONS = {"user", "items", "houses", "residents", "careItem", "missions"};
const std::array<const char*, 7> AMOUNTS = {"coin",      "cash",       "homeValue", "experience",
                                            "socialExp", "loginTimes", "loginDays"};

}  // namespace

std::string_view nameOf(StructuralDamage kind) {
  // Indexed by the enum's value, so the names must keep the order of StructuralDamage.
  constexpr std::array<std::string_view, ALL_STRUCTURAL_DAMAGE.size()> NAMES = {
      "a section removed",        "a section of another kind",
      "the uid emptied",          "an amount negative",
      "an amount huge",           "an amount text",
      "an entry removed",         "an entry emptied",
      "an entry of another kind", "a key renamed"};
  return NAMES.at(static_cast<std::size_t>(kind));
}

void damageStructure(Json& userData, StructuralDamage kind, Random& random) {
  Json& user = userData["user"];
  switch (kind) {
    case StructuralDamage::SECTION_REMOVED:
      if (random.below(8) == 0) {
        // Leaves null in place of the whole user data, which DamageTest then turns into a missing
        // UserData.
        userData = Json();
      } else {
        userData.erase(anyOf(NEEDED_SECTIONS, random));
      }
      break;
    case StructuralDamage::SECTION_OF_ANOTHER_KIND: {
      // Ends because the user section exists by now: the indexing at the top would have added it.
      const char* key = anyOf(SECTIONS, random);
      while (!userData.contains(key)) key = anyOf(SECTIONS, random);
      Json& section = userData[key];
      const bool isList = section.is_array();
      // Besides a text, a number and an empty container of the opposite form, the section may be
      // wrapped with its content intact: a list goes under the key "0", anything else into a list
      // of one.
      const std::array<Json, 4> others = {"text", 17, isList ? Json::object() : Json::array(),
                                          isList ? Json({{"0", section}}) : Json::array({section})};
      section = anyOf(others, random);
      break;
    }
    case StructuralDamage::UID_EMPTIED:
      if (random.below(2) == 0) {
        user.erase("uid");
      } else {
        user["uid"] = random.below(2) == 0 ? Json("") : Json(0);
      }
      break;
    case StructuralDamage::AMOUNT_NEGATIVE:
      // Ranges from -1 to -100000, so never zero.
      user[anyOf(AMOUNTS, random)] = -1 - random.below(100000);
      break;
    case StructuralDamage::AMOUNT_HUGE:
      // The first two exceed a 32 bit integer, while the last is the largest signed one that fits.
      user[anyOf(AMOUNTS, random)] = anyOf(std::array<Json, 3>{1e300, 4294967296, 2147483647}, random);
      break;
    case StructuralDamage::AMOUNT_TEXT:
      user[random.below(4) == 0 ? "level" : anyOf(AMOUNTS, random)] =
          anyOf(std::array<Json, 3>{"abc", "x", ""}, random);
      break;
    case StructuralDamage::ENTRY_REMOVED:
    case StructuralDamage::ENTRY_EMPTIED:
    case StructuralDamage::ENTRY_OF_ANOTHER_KIND:
    case StructuralDamage::KEY_RENAMED:
      damageEntry(userData, kind, random);
      break;
  }
}

// Makes one to six changes, each starting at a child, so the top value keeps its kind and all its
// keys even when everything under them is replaced. A scalar or an empty container is left as it
// is.
void mutateValues(Json& value, Random& random) {
  for (int count = 1 + random.below(6); count > 0 && value.is_structured() && !value.empty(); --count) {
    mutateOne(*std::next(value.begin(), random.below(static_cast<int>(value.size()))), random);
  }
}

std::string mutateBytes(std::string text, Random& random) {
  const std::size_t place = random.below(static_cast<int>(text.size()));
  if (random.below(2) == 0) return text.substr(0, place);
  // Swaps up to 39 bytes, fewer near the end, for one to eight copies of a single control
  // character between 0 and 7. JSON allows none of these unescaped. With 0 bytes taken out it is a
  // pure insertion.
  return text.replace(place, random.below(40), 1 + random.below(8), static_cast<char>(random.below(8)));
}

}  // namespace velmora::soak
