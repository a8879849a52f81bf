// Plays a score on instruments made of decaying partials and filtered noise.
#pragma once

#include "frame/Files.h"

namespace velmora::bake {

inline constexpr int SAMPLE_RATE = 44100;

/// One channel, scaled to the score's peak. A score with "loop" has its dying notes folded onto its beginning, so it
/// repeats without a seam. Throws std::invalid_argument or a JSON error for a score it cannot read.
std::vector<float> synthesise(const Json& score, const Json& instruments);

/// 16-bit PCM.
std::string encodeWav(const std::vector<float>& samples);

}  // namespace velmora::bake
