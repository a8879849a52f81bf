/*
 * Reads which parts an item needs and keeps the player's amounts by gid. Filling only loads them,
 * while reset and updatePartsAmout also save.
 */
#include "house/parts/PartsModel.h"

#include "base/tracer/Tracer.h"
#include "config/ItemVO.h"
#include "platform/core/Text.h"

namespace velmora {
namespace {

/// More than anybody collects, and safe to add to.
constexpr int MOST_PARTS = 1'000'000;

}  // namespace

std::vector<NeededPart> partsOf(const ItemVO& item) {
  std::vector<NeededPart> parts;
  for (const std::string& entry : split(item.parts(), "|")) {
    const auto fields = split(entry, "_");
    // An entry without exactly two fields is skipped: "a_3|b" gives only a, with 3.
    if (fields.size() == 2) parts.push_back({fields[0], json::toInt(fields[1])});
  }
  return parts;
}

void PartsModel::fill(const Json& section) {
  amounts = json::read<decltype(amounts)>(section);
  trace();
}

void PartsModel::reset(const Json& section) {
  fill(section);
  save();
}

int PartsModel::getPartsAmount(const std::string& gid) const {
  const auto found = amounts.find(gid);
  // Clamped on reading only; the stored amount stays as it is.
  return found != amounts.end() ? std::clamp(found->second, 0, MOST_PARTS) : 0;
}

void PartsModel::updatePartsAmout(const std::string& gid, int count) {
  // Replaces the amount and does not add to it.
  amounts[gid] = count;
  save();
  trace();
}

void PartsModel::trace() const { Tracer::add("Parts", json::dump(encode())); }

}  // namespace velmora
