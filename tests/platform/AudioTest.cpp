/*
 * Runs the real mixer without sound hardware, by naming SDL's audio driver in the environment
 * before the mixer is installed.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/audio/MixerAudio.h"
#include "support/Driver.h"

namespace velmora {
namespace {

using namespace std::string_literals;

/// Four samples of silence: 16 bits, mono, 44,100 a second.
const std::string WAV =
    "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\x08\0\0\0\0\0\0\0\0\0\0\0"s;

struct AudioTest : testing::Test, Driver {
  Audio& mixerOn(const char* driver) {
    // SDL reads this when its audio starts, so it has to be set before the mixer exists.
    setenv("SDL_AUDIODRIVER", driver, 1);
    start();
    return Runtime::current().install<Audio>(std::make_shared<MixerAudio>());
  }
};

TEST_F(AudioTest, WithoutADeviceNothingPlays) { EXPECT_FALSE(mixerOn("none").play(make<Sound>("beep", WAV).get())); }

TEST_F(AudioTest, OnlyAPlaybackThatRunsOutTellsItsEnd) {
  Audio& audio = mixerOn("dummy");
  // A header without sound data gives no playback instead of a silent one.
  EXPECT_FALSE(audio.play(make<Sound>("broken", "RIFF").get()));

  const auto beep = make<Sound>("beep", WAV);
  const auto music = audio.play(beep.get(), Audio::FOREVER);
  const auto effect = audio.play(beep.get(), 2);
  std::vector<SoundChannel*> ended;
  for (const auto& channel : {music, effect}) {
    channel->setEndListener({UNOWNED, [&](SoundChannel& over) { ended.push_back(&over); }});
  }
  while (effect->playing()) frames(1);
  EXPECT_TRUE(music->playing());
  // Music set to play forever ends only this way, and a stop by hand must not reach the listener.
  music->stop();
  // Gives a wrongly reported end the chance to arrive before the check.
  frames(1);
  EXPECT_THAT(ended, testing::ElementsAre(effect.get()));
}

}  // namespace
}  // namespace velmora
