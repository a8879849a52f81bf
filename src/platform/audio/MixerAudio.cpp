#include "platform/audio/MixerAudio.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/EventLoop.h"
#include "platform/core/Runtime.h"

namespace velmora {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;

}  // namespace

void MixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

MixerAudio::MixerAudio() { service<EventLoop>().addPoller({this, &MixerAudio::poll}); }

MixerAudio::~MixerAudio() {
  chunks.clear();
  if (deviceOpen.value_or(false)) Mix_CloseAudio();
}

Ref<SoundChannel> MixerAudio::play(Sound* sound, int plays) {
  Mix_Chunk* chunk = hasDevice() ? chunkOf(*sound) : nullptr;
  const auto free = std::ranges::find_if(channels, [](const auto& channel) { return !channel; });
  if (chunk == nullptr || free == channels.end()) return nullptr;
  const auto number = static_cast<int>(free - channels.begin());
  Mix_Volume(number, MIX_MAX_VOLUME);
  if (Mix_PlayChannel(number, chunk, plays == FOREVER ? -1 : std::max(plays, 1) - 1) < 0) return nullptr;
  return *free = make<SoundChannel>(sound, plays);
}

bool MixerAudio::hasDevice() {
  if (!deviceOpen) {
    deviceOpen = Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES) == 0;
    if (*deviceOpen) Mix_AllocateChannels(CHANNEL_COUNT);
  }
  return *deviceOpen;
}

Mix_Chunk* MixerAudio::chunkOf(const Sound& sound) {
  auto& chunk = chunks[sound.name()];
  if (!chunk) {
    const std::string wav = sound.wav();
    chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
  }
  return chunk.get();
}

void MixerAudio::update(const SoundChannel& channel) {
  const auto found = std::ranges::find(channels, &channel, &Ref<SoundChannel>::get);
  if (found == channels.end()) return;
  const auto number = static_cast<int>(found - channels.begin());
  if (channel.playing()) {
    Mix_Volume(number, static_cast<int>(channel.volume() * MIX_MAX_VOLUME));
  } else {
    Mix_HaltChannel(number);
    *found = nullptr;
  }
}

void MixerAudio::poll() {
  for (int number = 0; number < CHANNEL_COUNT; ++number) {
    auto& channel = channels.at(static_cast<std::size_t>(number));
    if (channel && Mix_Playing(number) == 0) end(*std::exchange(channel, nullptr));
  }
}

}  // namespace velmora
