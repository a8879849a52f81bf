// Plays the music and the effects of the sound bundle by name, obeying the player's two switches.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace velmora {

class Sound;
class SoundChannel;

class SoundManager final : public Object {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  static SoundManager& getInstance();

  /// Takes the stored switches.
  void initialize(bool musicOn, bool soundOn);

  /// Turning it off stops the music; turning it on starts nothing.
  bool isMusicOn() const { return _isMusicOn; }
  void setMusicOn(bool on);
  /// Effects that are playing go on, muted or heard again.
  bool isSoundOn() const { return _isSoundOn; }
  void setSoundOn(bool on);

  /// Replaces the music, and loops from the beginning.
  void playMusic(std::string_view name);
  void stopMusic();

  /// Null when nothing was played.
  Sound* playSound(std::string_view name, int loops = 1);
  /// Stops the repeating effect of that name, or without a name the latest effect.
  void stopSound(std::string_view name = {});

 private:
  bool _isMusicOn = true;
  bool _isSoundOn = true;
  Ref<SoundChannel> musicControl;
  Ref<SoundChannel> soundControl;
  std::vector<Ref<SoundChannel>> effectChannels;
  std::map<std::string, Ref<SoundChannel>, std::less<>> soundChannelRepeatMap;
};

}  // namespace velmora
