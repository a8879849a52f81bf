/*
 * Renders a score into samples and packs samples as a WAV file. Each voice is read note by note,
 * and play adds every note onto one shared track, which grows as needed. After that the order
 * matters: the room lengthens the track, folding brings everything past the loop back to its
 * start, and only then is the peak measured, since both steps change it.
 */
#include "sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

#include <fmt/format.h>

namespace velmora::bake {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double LOUDEST_DECIBELS = -3.5;
constexpr double ECHO_SECONDS = 2.5;
constexpr float INAUDIBLE = 0.0005F;

using Samples = std::vector<float>;

std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE)); }

// How one kind of note sounds: attack, release and both decays are in seconds, gains are plain
// factors. A score's peak is set at the end, so gains matter only relative to each other.
struct Instrument {
  /// Each is a frequency ratio, a gain and the seconds in which it falls to a third.
  std::vector<std::array<double, 3>> partials;
  double attack, release;
  /// Semitones from which the pitch slides onto the note.
  double bend;
  double noise, noiseDecay;

  explicit Instrument(const Json& source)
      : partials(source.value("partials", decltype(partials){})),
        attack(source.value("attack", 0.004)),
        release(source.value("release", 0.3)),
        bend(source.value("bend", 0.0)),
        noise(source.value("noise", 0.0)),
        noiseDecay(source.value("noiseDecay", 0.02)) {}
};

struct Note {
  double start, seconds, frequency, gain;
};

/// Only the white keys have names, which keeps every sound in one key.
double frequencyOf(const std::string& pitch) {
  // A letter's place in the string is its distance from C in semitones, with \"_\" holding the
  // places of the black keys. An empty pitch is looked up as \"?\", which is not found.
  const std::size_t semitone = std::string_view("C_D_EF_G_A_B").find(pitch.empty() ? '?' : pitch[0]);
  if (pitch.size() != 2 || semitone == std::string_view::npos || pitch[1] < '1' || pitch[1] > '8') {
    throw std::invalid_argument(fmt::format("unknown note \"{}\"", pitch));
  }
  // A4 is 440 Hz, with A at place 9. For C5 the exponent is -9 / 12 + 1 = .25, which gives 523.25
  // Hz.
  return 440 * std::exp2((static_cast<double>(semitone) - 9) / 12 + (pitch[1] - '4'));
}

void play(const Instrument& instrument, const Note& note, Samples& track) {
  constexpr double BEND_SECONDS = 0.04;
  const std::size_t first = samplesIn(note.start), count = samplesIn(note.seconds + instrument.release);
  // The release sounds after the note's own length, so notes overlap the ones that follow and are
  // added to them.
  track.resize(std::max(track.size(), first + count));
  // Seeded from the note's start, so the same score always gives the same samples while notes at
  // different times get different noise.
  std::minstd_rand random(static_cast<unsigned>(first) + 1);
  // The filter's step for the note's pitch, .0746 for C5. The limit of 1 is reached at about 7019
  // Hz, so it holds back only A8 and B8.
  const double brightness = std::min(TURN * note.frequency / SAMPLE_RATE, 1.0);
  double phase = 0, low = 0, band = 0;
  for (std::size_t index = 0; index < count; ++index) {
    const double time = static_cast<double>(index) / SAMPLE_RATE;
    // The phase is summed up step by step because the frequency changes during the bend. A bend of
    // 12 starts an octave high and has 4.4 semitones left after .04 seconds. The phase must not be
    // wrapped at a full turn, or partials with a fractional ratio would jump.
    phase += TURN * note.frequency * std::exp2(instrument.bend / 12 * std::exp(-time / BEND_SECONDS)) / SAMPLE_RATE;
    // The noise passes a band filter around the note's pitch.
    low += brightness * band;
    band += brightness * (2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1 - low - band);
    double value = instrument.noise * band * std::exp(-time / instrument.noiseDecay);
    for (const auto& [ratio, gain, decay] : instrument.partials) {
      // Partials from half the sample rate upwards are left out, since they would come back as
      // false lower tones: ratio 6 on C8 would need 25116 Hz.
      if (note.frequency * ratio * 2 < SAMPLE_RATE) value += gain * std::sin(phase * ratio) * std::exp(-time / decay);
    }
    // Stays 1 while the note is held, then falls to 0 over the release. It is squared below, so a
    // quarter is left halfway.
    const double fade = std::clamp(1 - (time - note.seconds) / instrument.release, 0.0, 1.0);
    track[first + index] +=
        static_cast<float>(value * note.gain * std::min(time / instrument.attack, 1.0) * fade * fade);
  }
}

/// Notes read "C5:2 E5+G5 -": pitches joined by "+" or a rest, then beats, which hold until others are given.
/// Answers the beat on which the voice ends.
double playVoice(const Json& voice, const Instrument& instrument, double beatSeconds, Samples& track) {
  const Json& notes = voice.at("notes");
  const std::vector<std::string> lines = notes.is_array() ? notes : Json::array({notes});
  // The beats are kept from word to word, and also from one pass to the next. \"C5:2 E5+G5 -\"
  // takes 2 beats for each of its three words and ends on beat 6.
  double beat = 0, beats = 1;
  for (int pass = 0; pass < voice.value("repeat", 1); ++pass) {
    std::istringstream words(fmt::format("{}", fmt::join(lines, " ")));
    for (std::string word; words >> word;) {
      if (word == "|") continue;
      const auto colon = word.find(':');
      if (colon != std::string::npos) beats = std::stod(word.substr(colon + 1));
      std::istringstream pitches(word.substr(0, colon));
      // A rest ends this loop without playing, but the beat still moves on below.
      for (std::string pitch; std::getline(pitches, pitch, '+') && pitch != "-";) {
        // Notes that start between whole beats are played softer.
        const double accent = beat == std::floor(beat) ? 1 : 0.8;
        play(instrument,
             {beat * beatSeconds, beats * beatSeconds, frequencyOf(pitch), accent * voice.value("gain", 1.0)}, track);
      }
      beat += beats;
    }
  }
  return beat;
}

/// A small warm room: damped echoes of unrelated lengths.
void addRoom(Samples& track, float amount) {
  constexpr std::array<std::size_t, 6> DELAYS{1327, 1637, 1949, 2281, 2683, 3079};
  constexpr float FEEDBACK = 0.76F, DAMPING = 0.35F;
  // Room for the echoes to die away. It also means the track is never empty when its peak is
  // sought.
  track.resize(track.size() + samplesIn(ECHO_SECONDS));
  // Each delay line is fed from this copy; reading the track itself would send the echoes of one
  // line through the next.
  const Samples dry = track;
  for (const std::size_t delay : DELAYS) {
    Samples line(delay);
    float damped = 0;
    for (std::size_t index = 0; index < dry.size(); ++index) {
      // The slot still holds what was written one delay ago, 30 to 70 milliseconds, and must be
      // read before it is overwritten. Damping takes the high tones out of each round, and
      // feedback below 1 lets the echo fade.
      float& slot = line[index % delay];
      damped += DAMPING * (slot - damped);
      slot = dry[index] + FEEDBACK * damped;
      track[index] += damped * amount / DELAYS.size();
    }
  }
}

void foldIntoLoop(Samples& track, std::size_t length) {
  // A tail longer than the loop wraps more than once: with a length of 10, sample 23 is added to
  // sample 3.
  for (std::size_t index = length; index < track.size(); ++index) track[index % length] += track[index];
  track.resize(length);
}

void scaleToPeak(Samples& track, double decibels) {
  if (decibels > LOUDEST_DECIBELS) throw std::invalid_argument(fmt::format("peaks above {} dB", LOUDEST_DECIBELS));
  const float peak = std::abs(std::ranges::max(track, {}, [](float sample) { return std::abs(sample); }));
  // Silence has no peak to scale by; the division below would be by 0.
  if (peak == 0) throw std::invalid_argument("is silent");
  const auto factor = static_cast<float>(std::pow(10, decibels / 20)) / peak;
  for (float& sample : track) sample *= factor;
}

}  // namespace

std::vector<float> synthesise(const Json& score, const Json& instruments) {
  const double beatSeconds = 60 / score.at("tempo").get<double>();
  const double loopBeats = score.value("loop", 0.0);
  Samples track;
  for (const Json& voice : score.at("voices")) {
    const std::string name = voice.at("instrument");
    if (!instruments.contains(name)) throw std::invalid_argument(fmt::format("unknown instrument \"{}\"", name));
    const double beats = playVoice(voice, Instrument(instruments[name]), beatSeconds, track);
    // Every voice must fill the loop exactly, rests included, or it would break off or leave a
    // hole at each repeat.
    if (loopBeats > 0 && beats != loopBeats) {
      throw std::invalid_argument(fmt::format("the {} plays {} beats of a loop of {}", name, beats, loopBeats));
    }
  }
  addRoom(track, score.value("room", 0.35F));
  if (loopBeats > 0) foldIntoLoop(track, samplesIn(loopBeats * beatSeconds));
  // Trimming comes after scaling, because the threshold applies to the final level. Loops are not
  // trimmed, since that would shorten them.
  scaleToPeak(track, score.value("peak", -8.0));
  while (loopBeats == 0 && !track.empty() && std::abs(track.back()) < INAUDIBLE) track.pop_back();
  return track;
}

std::string encodeWav(const std::vector<float>& samples) {
  std::string wav;
  const auto put = [&wav](auto value, int bytes) {
    // Lowest byte first, as WAV demands. Negative samples come out in two's complement: -1 is
    // written as FF FF.
    for (int index = 0; index < bytes; ++index) wav += static_cast<char>(value >> (8 * index));
  };
  const std::size_t dataBytes = samples.size() * 2;
  wav += "RIFF";
  // The size leaves out the first 8 bytes of the file: 36 bytes of header follow this field, then
  // the samples.
  put(dataBytes + 36, 4);
  wav += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // channels
  put(SAMPLE_RATE, 4);
  put(SAMPLE_RATE * 2, 4);
  put(2, 2);   // bytes per sample
  put(16, 2);  // bits per sample
  wav += "data";
  put(dataBytes, 4);
  // Samples must lie within -1 to 1, as nothing is clamped here. Those from synthesise peak at
  // .668 or less, which is -3.5 dB.
  for (const float sample : samples) put(std::lround(sample * 32767), 2);
  return wav;
}

}  // namespace velmora::bake
