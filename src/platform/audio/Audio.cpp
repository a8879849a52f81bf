#include "platform/audio/Audio.h"

#include <algorithm>
#include <utility>

#include "platform/core/Runtime.h"

namespace velmora {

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
