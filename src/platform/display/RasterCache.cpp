#include "platform/display/RasterCache.h"

namespace velmora {

void RasterCache::trim() {
  constexpr std::size_t BUDGET = 48 << 20;
  constexpr std::size_t MAX_ENTRIES = 20000;
  // Trimming well below the limits keeps it rare.
  const auto over = [&](double share) { return bytes > BUDGET * share || entries.size() > MAX_ENTRIES * share; };
  if (over(1)) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> idle;
    for (const auto& [key, entry] : entries) {
      if (entry.lastUsed != drawing) idle.emplace_back(entry.lastUsed, key);
    }
    std::ranges::sort(idle);
    for (auto oldest = idle.begin(); oldest != idle.end() && over(0.75); ++oldest) {
      bytes -= entries.extract(oldest->second).mapped().raster.byteCount();
    }
  }
  ++drawing;
}

}  // namespace velmora
