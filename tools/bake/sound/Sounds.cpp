/*
 * Gathers instruments and scores from all the sound files, then renders the scores in parallel and
 * adds them to the output. Gathering comes first, so a score may use an instrument from any file.
 */
#include "sound/Sounds.h"

#include "frame/Parallel.h"
#include "sound/Synthesiser.h"

namespace velmora::bake {
namespace {

constexpr Recipe RECIPE{"sound", 1};

struct Score {
  Json source;
  Origin origin;
};

std::string record(const Score& score, const Json& instruments, const Cache& cache) {
  const auto play = [&] { return Baked{.files = {encodeWav(synthesise(score.source, instruments))}}; };
  try {
    // The key holds all the instruments, so a change to any one of them gives every score a new
    // key.
    return cache.fetch(RECIPE, score.source.dump() + instruments.dump(), play).files.at(0);
  } catch (const std::exception& error) {
    score.origin.refuse(error.what());
  }
}

}  // namespace

void bakeSounds(Workshop& workshop) {
  Json instruments = Json::object();
  std::vector<Score> scores;
  for (const auto& file : listFiles(workshop.content / "sound", ".json")) {
    const Json source = readJson(file);
    instruments.update(source.value("instruments", Json::object()));
    // Needs a name of its own: items() only refers to the object, and a temporary could be gone
    // before the loop runs.
    const Json named = source.value("scores", Json::object());
    for (const auto& [name, score] : named.items()) scores.push_back({score, {file, name}});
  }
  auto wavs = parallelMap(scores, [&](const Score& score) { return record(score, instruments, workshop.cache); });
  for (std::size_t index = 0; index < scores.size(); ++index) {
    workshop.output.addSound(scores[index].origin.entry, std::move(wavs[index]), scores[index].origin);
  }
}

}  // namespace velmora::bake
