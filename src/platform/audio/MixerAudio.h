// The sound card, through SDL_mixer. Without a device it plays nothing.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "platform/audio/Audio.h"

struct Mix_Chunk;

namespace velmora {

class MixerAudio final : public Audio {
 public:
  MixerAudio();
  ~MixerAudio() override;

  Ref<SoundChannel> play(Sound* sound, int plays = 1) override;

 private:
  static constexpr int CHANNEL_COUNT = 32;

  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };

  bool hasDevice();
  Mix_Chunk* chunkOf(const Sound& sound);
  void update(const SoundChannel& channel) override;
  void poll();

  /// Unknown until the first sound: opening the device can be slow, and must not delay the first frame.
  std::optional<bool> deviceOpen;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks;
  std::array<Ref<SoundChannel>, CHANNEL_COUNT> channels;
};

}  // namespace velmora
