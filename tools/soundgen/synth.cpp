/*
 * Renders one voice to mono samples. Render sums the detuned oscillators sample by sample, shapes
 * them with the envelope, then runs the optional filter and comb and finally applies gain and
 * tremolo. The oscillators work on phases counted in cycles from 0 to 1, which Render advances and
 * wraps. Filter and comb carry state from sample to sample, so they go through RunStateful, which
 * handles the extra pass for loops.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Band-limits the steps of saw and square waves (polynomial BLEP), so high notes stay clean.
float PolyBlep(float t, float dt) {
  // `dt` is the phase step per sample, so this covers one sample after the wrap: the correction
  // goes from -1 at the jump to 0 one sample later. The branch below mirrors it for the sample
  // before.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// Starts as a pass-through. Tune replaces only the coefficients and keeps the past samples, so the
// cutoff can move while sound runs through.
struct Biquad {
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  void Tune(Filter::Kind kind, float hz, float q) {
    // Keeps the cutoff between 20 and 19845 Hz, below half the sample rate; the floor on q avoids
    // a division by zero.
    const float w0 = kTwoPi * std::clamp(hz, 20.0f, kSampleRate * 0.45f) / kSampleRate;
    const float c = std::cos(w0), alpha = std::sin(w0) / (2.0f * std::max(q, 0.05f));
    const float a0 = 1.0f + alpha;
    switch (kind) {
      case Filter::Kind::Lowpass: b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2; break;
      case Filter::Kind::Highpass: b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2; break;
      case Filter::Kind::Bandpass: b0 = alpha, b1 = 0, b2 = -alpha; break;
    }
    b0 /= a0, b1 /= a0, b2 /= a0;
    a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
  }
  float Process(float x) {
    const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // Each older value must be saved before the newer one replaces it.
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

float Envelope(const Voice& v, float t) {
  float e = 1;
  if (t < v.attack) e = t / v.attack;
  else if (v.decay > 0) e = v.sustain + (1 - v.sustain) * std::exp(-5.0f * (t - v.attack) / v.decay);
  else e = v.sustain > 0 ? v.sustain : 1;
  // Multiplies, so the fade starts from whatever level attack or decay has reached and ends at 0
  // at `length`.
  if (v.release > 0 && t > v.length - v.release) e *= std::max(0.0f, (v.length - t) / v.release);
  return e;
}

float Oscillator(const Voice& v, float phase, float mod_phase, float dt, float t, Rng& rng) {
  switch (v.wave) {
    case Wave::Sine: {
      if (v.harmonics.empty()) return std::sin(kTwoPi * phase);
      float sum = 0, norm = 0;
      for (size_t k = 0; k < v.harmonics.size(); ++k) {
        sum += v.harmonics[k] * std::sin(kTwoPi * phase * static_cast<float>(k + 1));
        // Dividing by the summed amplitudes keeps the result within -1..1: {1, 0.5} is divided by
        // 1.5.
        norm += std::abs(v.harmonics[k]);
      }
      return norm > 0 ? sum / norm : 0;
    }
    case Wave::Triangle: return 1.0f - 4.0f * std::abs(phase - 0.5f);
    // Two jumps need correcting: upward at phase 0 and downward at 0.5, which the shifted phase
    // brings to the wrap point.
    case Wave::Square: return (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 0.5f, 1.0f), dt);
    case Wave::Saw: return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
    case Wave::Noise: return rng.Signed();
    case Wave::Fm: {
      const float index = v.fm_index_from + (v.fm_index_to - v.fm_index_from) * std::min(t / v.length, 1.0f);
      return std::sin(kTwoPi * phase + index * std::sin(kTwoPi * mod_phase));
    }
  }
  return 0;
}

// Runs `step` over the buffer; periodic buffers get one warm-up pass so the state at the
// start equals the state at the end.
template <typename Step>
void RunStateful(std::vector<float>& buf, bool periodic, Step step) {
  // The warm-up results are dropped and the buffer stays unchanged, so the second pass sees the
  // same input but starts with the filter or comb already ringing.
  if (periodic)
    for (size_t i = 0; i < buf.size(); ++i) step(buf[i], i, true);
  for (size_t i = 0; i < buf.size(); ++i) buf[i] = step(buf[i], i, false);
}

}  // namespace

float MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

std::vector<float> Render(const Voice& v, Rng& rng, bool periodic) {
  const size_t n = std::max<size_t>(1, static_cast<size_t>(std::lround(v.length * kSampleRate)));
  std::vector<float> out(n, 0.0f);
  const float glide = v.glide > 0 ? v.glide : v.length;
  const int voices = std::max(1, v.unison);
  for (int u = 0; u < voices; ++u) {
    // Spreads the voices evenly over -1..1: three voices at 10 cents are tuned -10, 0 and +10.
    const float spread = voices > 1 ? 2.0f * static_cast<float>(u) / static_cast<float>(voices - 1) - 1.0f : 0.0f;
    const float detune = std::pow(2.0f, spread * v.unison_cents / 1200.0f);
    // Random start phases keep unison voices from starting aligned. A single voice starts at 0 and
    // draws no number here.
    float phase = voices > 1 ? rng.Uniform() : 0.0f, mod_phase = 0;
    for (size_t i = 0; i < n; ++i) {
      const float t = static_cast<float>(i) / kSampleRate;
      // Glides by ratio, so equal times cover equal musical intervals: 440 to 880 passes 622 Hz
      // halfway. Both frequencies must be positive.
      float f = v.freq_from * std::pow(v.freq_to / v.freq_from, std::min(t / glide, 1.0f)) * detune;
      if (v.vibrato_semitones != 0) f *= std::pow(2.0f, v.vibrato_semitones / 12.0f * std::sin(kTwoPi * v.vibrato_rate * t));
      const float dt = std::min(f / kSampleRate, 0.5f);
      out[i] += Oscillator(v, phase, mod_phase, dt, t, rng) / static_cast<float>(voices);
      // Adding up phase steps, rather than computing phase from time, lets the pitch move without
      // a jump in the wave.
      phase += dt;
      phase -= std::floor(phase);
      mod_phase += dt * v.fm_ratio;
      mod_phase -= std::floor(mod_phase);
    }
  }
  for (size_t i = 0; i < n; ++i) out[i] *= Envelope(v, static_cast<float>(i) / kSampleRate);

  if (v.filter) {
    Biquad bq;
    const Filter& f = *v.filter;
    const bool sweep = f.from != f.to;
    bq.Tune(f.kind, f.from, f.q);
    RunStateful(out, periodic, [&](float x, size_t i, bool) {
      // Retunes every 16 samples to save the trigonometry. `i` restarts on the second pass, so the
      // sweep does too.
      if (sweep && i % 16 == 0) bq.Tune(f.kind, f.from * std::pow(f.to / f.from, static_cast<float>(i) / static_cast<float>(n)), f.q);
      return bq.Process(x);
    });
  }
  if (v.comb_freq > 0) {
    // A whole number of samples, so the resonance is slightly off: 1000 Hz gives 44 samples, or
    // 1002 Hz.
    const size_t delay = std::max<size_t>(1, static_cast<size_t>(std::lround(kSampleRate / v.comb_freq)));
    std::vector<float> line(delay, 0.0f);
    size_t pos = 0;
    RunStateful(out, periodic, [&](float x, size_t, bool) {
      const float y = x + v.comb_feedback * line[pos];
      line[pos] = y;
      pos = (pos + 1) % delay;
      // Undoes the resonance gain of 1 / (1 - feedback): at 0.9 the peak would be ten times the
      // input.
      return y * (1.0f - v.comb_feedback);
    });
  }
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // Swings between 1 and 1 - depth, starting at 1.
    const float tremolo = 1.0f - v.tremolo_depth * (0.5f - 0.5f * std::cos(kTwoPi * v.tremolo_rate * t));
    out[i] *= v.gain * tremolo;
  }
  return out;
}

}  // namespace soundgen
