#include "platform/display/RasterCache.h"

#include "platform/display/Picture.h"

namespace velmora {

// While something zooms, every drawing makes new scales from the unpacked pictures; they are let go once it rests and
// its drafts have been drawn smoothly, so that no picture is unpacked twice for one gesture.
void RasterCache::trim() {
  if (std::exchange(made, false)) {
    dropBeyondBudget();
    unpackedToTrim = true;
    awaitingSmooth = std::exchange(draftsMade, false);
  } else if (!awaitingSmooth && std::exchange(unpackedToTrim, false)) {
    Picture::trimUnpacked();
  }
  Picture::endDrawing();
  ++drawing;
}

void RasterCache::dropOtherScales(const Subject& subject) {
  const auto sameContent = withContent.find(subject.content.value());
  if (sameContent == withContent.end()) return;
  std::erase_if(sameContent->second, [&](const Scaled& other) {
    if (other.scale == subject.scale.value()) return false;
    const auto entry = entries.find(other.key);
    if (entry->second.lastUsed == drawing) return false;
    bytes -= entry->second.raster.byteCount();
    entries.erase(entry);
    return true;
  });
  if (sameContent->second.empty()) withContent.erase(sameContent);
}

void RasterCache::drop(std::unordered_map<std::uint64_t, Entry>::iterator entry) {
  const auto sameContent = withContent.find(entry->second.subject.content.value());
  std::erase_if(sameContent->second, [&](const Scaled& other) { return other.key == entry->first; });
  if (sameContent->second.empty()) withContent.erase(sameContent);
  bytes -= entry->second.raster.byteCount();
  entries.erase(entry);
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
  for (auto oldest = idle.begin(); oldest != idle.end() && over(0.75); ++oldest) drop(entries.find(oldest->second));
}

}  // namespace velmora
