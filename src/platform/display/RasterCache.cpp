#include "platform/display/RasterCache.h"

#include "platform/display/Picture.h"

namespace velmora {

// While something zooms, every drawing makes new scales from the unpacked pictures; they are let go once it rests and
// its drafts have been drawn smoothly, so that no picture is unpacked twice for one gesture.
void RasterCache::trim() {
  if (!newScales.empty()) {
    dropOldScales();
    dropBeyondBudget();
    unpackedToTrim = true;
    awaitingSmooth = std::exchange(draftsMade, false);
  } else if (!awaitingSmooth && std::exchange(unpackedToTrim, false)) {
    Picture::trimUnpacked();
  }
  Picture::endDrawing();
  ++drawing;
}

void RasterCache::dropOldScales() {
  std::erase_if(entries, [&](const auto& keyAndEntry) {
    const Entry& entry = keyAndEntry.second;
    const auto newer = entry.lastUsed != drawing ? newScales.find(entry.subject.content.value()) : newScales.end();
    const bool isOld = newer != newScales.end() && newer->second != entry.subject.scale;
    if (isOld) bytes -= entry.raster.byteCount();
    return isOld;
  });
  newScales.clear();
}

void RasterCache::dropBeyondBudget() {
  constexpr std::size_t BUDGET = 32 << 20;
  constexpr std::size_t MAX_ENTRIES = 20000;
  // Trimming well below the limits keeps it rare.
  const auto over = [&](double share) { return bytes > BUDGET * share || entries.size() > MAX_ENTRIES * share; };
  if (!over(1)) return;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> idle;
  for (const auto& [key, entry] : entries) {
    if (entry.lastUsed != drawing) idle.emplace_back(entry.lastUsed, key);
  }
  std::ranges::sort(idle);
  for (auto oldest = idle.begin(); oldest != idle.end() && over(0.75); ++oldest) {
    bytes -= entries.extract(oldest->second).mapped().raster.byteCount();
  }
}

}  // namespace velmora
