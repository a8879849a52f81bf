// Playing sounds (`service<Audio>()`).
#pragma once

#include <limits>
#include <string>

#include "platform/core/Callback.h"

namespace velmora {

/// A named sound of the bundles, as the bytes of a WAV file.
class Sound final : public Object {
 public:
  Sound(std::string name, std::string wav) : _name(std::move(name)), _wav(std::move(wav)) {}

  /// One silent stereo sample.
  static Ref<Sound> silence();

  const std::string& name() const { return _name; }
  const std::string& wav() const { return _wav; }

 private:
  std::string _name;
  std::string _wav;
};

/// One playback. It goes on whether or not anybody keeps its channel.
class SoundChannel final : public Object {
 public:
  SoundChannel(Sound* sound, int plays) : _sound(share(sound)), _plays(plays) {}

  Sound* sound() const { return _sound.get(); }
  int plays() const { return _plays; }
  bool playing() const { return _playing; }
  /// From 0 to 1.
  double volume() const { return _volume; }
  void setVolume(double volume);
  /// Stops without telling the end listener.
  void stop();
  /// Hears when the playback has run to its end.
  void setEndListener(const Callback<SoundChannel&>& listener) { onEnd = listener; }

 private:
  friend class Audio;

  Ref<Sound> _sound;
  int _plays;
  bool _playing = true;
  double _volume = 1;
  Callback<SoundChannel&> onEnd;
};

class Audio : public Object {
 public:
  static constexpr int FOREVER = std::numeric_limits<int>::max();

  /// Plays from the start, `plays` times over. Empty when there is no device or no channel is free.
  virtual Ref<SoundChannel> play(Sound* sound, int plays = 1) = 0;

 protected:
  /// Marks a playback as run to its end, and tells its listener.
  static void end(SoundChannel& channel);

 private:
  friend class SoundChannel;

  /// The channel was stopped, or its volume set.
  virtual void update(const SoundChannel&) {}
};

}  // namespace velmora
