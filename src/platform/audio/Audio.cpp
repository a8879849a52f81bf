#include "platform/audio/Audio.h"

#include <algorithm>
#include <utility>

#include "platform/core/Runtime.h"

namespace velmora {

Ref<Sound> Sound::silence() {
  using namespace std::string_literals;
  // Plain samples, two channels of 16 bits at 44,100 Hz.
  return make<Sound>("silence", [] {
    return "RIFF\x28\0\0\0WAVE"
           "fmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0"
           "data\4\0\0\0\0\0\0\0"s;
  });
}

void SoundChannel::setVolume(double volume) {
  _volume = std::clamp(volume, 0.0, 1.0);
  if (_playing) service<Audio>().update(*this);
}

void SoundChannel::stop() {
  if (std::exchange(_playing, false)) service<Audio>().update(*this);
}

void Audio::end(SoundChannel& channel) {
  if (std::exchange(channel._playing, false)) channel.onEnd(channel);
}

}  // namespace velmora
