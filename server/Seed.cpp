/*
 * Fills a Seed once, in its constructor, from the JSON under the content folder, and then answers
 * lookups from memory. The game's config is read first, because each neighbour's home is stamped
 * with the version found there. A file that does not parse ends the construction with an
 * exception. Only the PNGs are read anew at each request.
 */
#include "server/Seed.h"

#include <numeric>

#include "platform/io/Files.h"

namespace velmora::server {
namespace fs = std::filesystem;
namespace {

constexpr int RELEASED_LATER = 2;

Json load(const fs::path& file) {
  auto value = json::parse(readFile(file).value_or(""));
  if (!value) throw std::runtime_error(file.string() + " cannot be read");
  return std::move(*value);
}

void readOwnContent(Seed& seed) {
  const auto folder = seed.contentDir / "server";
  const Json source = load(folder / "seed.json");
  json::readInto(json::at(source, "neighbours"), seed.neighbours);
  json::readInto(json::at(source, "playerAvatars"), seed.playerAvatars);
  json::readInto(json::at(source, "cashPerInvitedPlayer"), seed.cashPerInvitedPlayer);
  seed.mails = json::at(source, "mails");
  seed.discounts = json::at(source, "discounts");
  for (Neighbour& neighbour : seed.neighbours) {
    neighbour.userData = load(folder / "homes" / (neighbour.home + ".json"));
    // These two replace what the home's file says of them; its other user fields stay.
    neighbour.userData["user"].update({{"version", seed.appVersion}, {"socialLevel", neighbour.socialLevel}});
  }
}

void readRules(Seed& seed) {
  const Json file = load(seed.contentDir / "config/config.data");
  const Json& config = json::at(file, "data");
  seed.appVersion = json::toText(json::at(json::at(config, "init"), "appVersion"));
  seed.initialUserData = load(seed.contentDir / "config/initial-user.json");

  for (const auto& [gid, item] : json::members(json::at(config, "items"))) {
    if (json::isOne(json::at(item, "isVirtual"))) seed.parts.insert(gid);
    if (json::toInt(json::at(item, "status")) == RELEASED_LATER) seed.laterItems.push_back(gid);
  }

  seed.rules = saved::rulesFrom(config);

  const Json& tables = json::at(config, "configMap");
  // Each offer starts with its length in days, and buyVip refuses a length that is not collected
  // here.
  for (const Json& offer : json::elements(json::at(tables, "vipPrices")))
    seed.vipDays.insert(json::toInt(json::at(offer, 0)));
  const Json& promotion = json::at(tables, "vipPromot");
  seed.maxFriends = json::toInt(json::at(json::at(promotion, "fcount"), 0));
  seed.vipMaxFriends = json::toInt(json::at(json::at(promotion, "fcount"), 1));
  seed.vipGiftFactor = json::toNumber(json::at(promotion, "giveGift"), 1);
}

}  // namespace

Seed::Seed(fs::path content) : contentDir(std::move(content)) {
  readRules(*this);
  readOwnContent(*this);
}

// The pointer leads into the vector, so it holds only while neighbours is left unchanged.
const Neighbour* Seed::neighbour(std::string_view uid) const {
  const auto found = std::ranges::find(neighbours, uid, &Neighbour::uid);
  return found == neighbours.end() ? nullptr : &*found;
}

std::string Seed::picture(const std::string& socialId) const {
  const Neighbour* owner = neighbour(socialId);
  // Keeps the remainder below from dividing by zero.
  if (owner == nullptr && playerAvatars.empty()) return {};
  const auto sum = std::accumulate(socialId.begin(), socialId.end(), std::size_t{0});
  // The id's bytes are summed, so an id keeps its picture while the list stays the same: "12"
  // gives 49 + 50 = 99, index 9 among 10 avatars.
  const std::string& avatar = owner != nullptr ? owner->avatar : playerAvatars[sum % playerAvatars.size()];
  // An unreadable PNG gives an empty text, which the caller answers with not found.
  return readFile(contentDir / "server/avatars" / (avatar + ".png")).value_or("");
}

}  // namespace velmora::server
