// Audio for a run without a sound card. It remembers every playback, and each lasts until it is stopped or ended.
#pragma once

#include <vector>

#include "platform/audio/Audio.h"

namespace velmora {

class SilentAudio final : public Audio {
 public:
  using Audio::end;

  Ref<SoundChannel> play(Sound* sound, int plays = 1) override {
    return _played.emplace_back(make<SoundChannel>(sound, plays));
  }

  /// In the order in which they were started.
  const std::vector<Ref<SoundChannel>>& played() const { return _played; }

 private:
  std::vector<Ref<SoundChannel>> _played;
};

}  // namespace velmora
