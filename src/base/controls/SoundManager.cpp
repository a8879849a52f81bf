/*
 * Looks sounds up by name and keeps the channels they play on, so that they can be stopped or
 * muted later. Music has a single channel; effects share a list for muting, and repeating ones are
 * also kept by name. While a switch is off, a request to play is dropped before the lookup, so it
 * reports no missing symbol.
 */
#include "base/controls/SoundManager.h"

#include "base/net/AppDomainUtil.h"
#include "platform/audio/Audio.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Runtime.h"

namespace velmora {
namespace {

Ref<Sound> soundNamed(std::string_view name) {
  auto sound = AppDomainUtil::getSound(name);
  if (!sound) service<Diagnostics>().missingSymbol(std::string(name));
  return sound;
}

void stop(SoundChannel* channel) {
  if (channel != nullptr) channel->stop();
}

}  // namespace

SoundManager& SoundManager::getInstance() { return service<SoundManager>(); }

void SoundManager::initialize(bool musicOn, bool soundOn) {
  setMusicOn(musicOn);
  setSoundOn(soundOn);
}

void SoundManager::setMusicOn(bool on) {
  _isMusicOn = on;
  if (!on) stopMusic();
}

void SoundManager::setSoundOn(bool on) {
  _isSoundOn = on;
  for (const auto& channel : effectChannels) channel->setVolume(on ? 1 : 0);
}

void SoundManager::playMusic(std::string_view name) {
  const auto music = _isMusicOn ? soundNamed(name) : nullptr;
  // Leaves before stopping anything, so an unknown name lets the current music go on.
  if (!music) return;
  stopMusic();
  musicControl = service<Audio>().play(music.get(), Audio::FOREVER);
}

void SoundManager::stopMusic() { stop(std::exchange(musicControl, nullptr).get()); }

Sound* SoundManager::playSound(std::string_view name, int loops) {
  const auto sound = _isSoundOn ? soundNamed(name) : nullptr;
  if (!sound) return nullptr;
  soundControl = service<Audio>().play(sound.get(), loops);
  // Playing may yield no channel; the sound is still returned, but there is nothing to track.
  if (!soundControl) return sound.get();
  // Finished channels are dropped at each new effect, or the list would grow with every sound
  // played.
  std::erase_if(effectChannels, [](const Ref<SoundChannel>& channel) { return !channel->playing(); });
  effectChannels.push_back(soundControl);
  if (loops > 1) soundChannelRepeatMap[std::string(name)] = soundControl;
  return sound.get();
}

void SoundManager::stopSound(std::string_view name) {
  if (!_isSoundOn) return;
  if (name.empty()) {
    stop(soundControl.get());
  } else if (const auto repeating = soundChannelRepeatMap.extract(std::string(name))) {
    stop(repeating.mapped().get());
  }
}

}  // namespace velmora
