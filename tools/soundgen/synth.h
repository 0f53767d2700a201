// One synthesiser voice: oscillator (sine, triangle, square, saw, noise, FM, additive),
// pitch glide and vibrato, ADSR envelope, swept biquad filter, comb resonator, tremolo.
// All randomness comes from a seeded generator, so a voice renders the same every time.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

// xorshift32: tiny, fast and identical on every platform.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  float Uniform() { return static_cast<float>(Next() >> 8) / static_cast<float>(1 << 24); }  // [0, 1)
  float Signed() { return Uniform() * 2.0f - 1.0f; }                                          // [-1, 1)

 private:
  uint32_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise, Fm };

struct Filter {
  enum class Kind { Lowpass, Highpass, Bandpass };
  Kind kind = Kind::Lowpass;
  float from = 1000, to = 1000;  // cutoff sweep over the voice, exponential
  float q = 0.707f;
};

struct Voice {
  Wave wave = Wave::Sine;
  float freq_from = 440, freq_to = 440;
  float glide = 0;              // seconds to reach freq_to; 0 means the whole voice
  float vibrato_rate = 0, vibrato_semitones = 0;
  float fm_ratio = 1, fm_index_from = 0, fm_index_to = 0;
  std::vector<float> harmonics;  // additive partial amplitudes (sine only)
  int unison = 1;
  float unison_cents = 0;
  float attack = 0.002f, decay = 0.1f, sustain = 0, release = 0.01f;
  float length = 0.2f;           // seconds, envelope included
  float gain = 1;
  std::optional<Filter> filter;
  float comb_freq = 0, comb_feedback = 0;  // resonator, off when comb_freq is 0
  float tremolo_rate = 0, tremolo_depth = 0;
  float pan = 0;                 // -1 left .. 1 right (music)
};

// Renders the voice. With `periodic` the source is treated as one period of an endless
// loop: filters and the resonator run over two periods and keep the second, so the
// rendered buffer joins seamlessly with itself.
std::vector<float> Render(const Voice& voice, Rng& rng, bool periodic = false);

float MidiToHz(float midi);

}  // namespace soundgen
