// Everything the renderer has scaled, tinted, filtered or typeset, kept until its room is needed
// (`service<RasterCache>()`).
#pragma once

#include <array>
#include <bit>
#include <unordered_map>

#include "platform/display/Raster.h"

namespace velmora {

/// A digest of all that decides a raster's pixels.
class RasterKey {
 public:
  template <class... Parts>
  RasterKey with(const Parts&... parts) const {
    RasterKey key = *this;
    (key.mix(parts), ...);
    return key;
  }

  /// Two parts for the price of one: every sprite is digested in every frame.
  static std::uint64_t packed(int a, int b) { return std::bit_cast<std::uint64_t>(std::array{a, b}); }

  std::uint64_t value() const { return digest; }
  bool operator==(const RasterKey&) const = default;

 private:
  template <std::integral T>
  void mix(T part) {
    digest = (digest ^ static_cast<std::uint64_t>(part)) * 0x9E3779B97F4A7C15;
    digest ^= digest >> 32;
  }
  void mix(double part) { mix(std::bit_cast<std::uint64_t>(part)); }
  void mix(const RasterKey& part) { mix(part.digest); }
  void mix(const PixelRect& part) { *this = with(packed(part.x, part.y), packed(part.width, part.height)); }

  std::uint64_t digest = 0x243F6A8885A308D3;
};

class RasterCache {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  /// What a raster shows and at which scale. While something zooms, each scale is soon forgotten for the next.
  struct Subject {
    RasterKey content;
    RasterKey scale;
    /// Sampled the quick way while a zoom goes on, and made again smoothly from the same pictures once it rests.
    bool draft = false;
  };

  /// The result stays valid until the next `trim`. A raster of a new scale replaces those of the same content at other
  /// scales that this drawing has not used yet; they go before it is made, so that it can take their memory. One that
  /// is shown later in the same drawing is made again.
  template <class Make>
  const Raster& fetch(RasterKey key, const Subject& subject, const Make& makeRaster) {
    auto found = entries.find(key.value());
    if (found == entries.end()) {
      dropOtherScales(subject);
      found = entries.emplace(key.value(), Entry{makeRaster(), subject}).first;
      withContent[subject.content.value()].push_back({key.value(), subject.scale.value()});
      made = true;
      draftsMade = draftsMade || subject.draft;
      bytes += found->second.raster.byteCount();
    }
    found->second.lastUsed = drawing;
    return found->second.raster;
  }

  /// Ends a drawing. Beyond the budget, drops what has gone unused for longest, but nothing this drawing used.
  void trim();

 private:
  struct Entry {
    Raster raster;
    Subject subject;
    std::uint64_t lastUsed = 0;
  };
  struct Scaled {
    std::uint64_t key;
    std::uint64_t scale;
  };

  void dropOtherScales(const Subject& subject);
  void drop(std::unordered_map<std::uint64_t, Entry>::iterator entry);
  void dropBeyondBudget();

  std::unordered_map<std::uint64_t, Entry> entries;
  /// The entries of each content.
  std::unordered_map<std::uint64_t, std::vector<Scaled>> withContent;
  std::size_t bytes = 0;
  std::uint64_t drawing = 0;
  bool made = false;
  bool unpackedToTrim = false;
  bool draftsMade = false;
  /// The pictures of the last drafts stay unpacked until their smooth rasters have been made.
  bool awaitingSmooth = false;
};

}  // namespace velmora
