/*
 * Adds sounds into buffers and finishes them. MixAt places single notes, LoopDelay and LoopReverb
 * then add a wet signal on top of the dry stereo mix, and Master sets the level last. Both effects
 * feed a mono sum of the mix through delay lines that keep their contents between two passes over
 * the buffer, so the tail from the end is already sounding at the start of the pass that is kept.
 */
#include "mix.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

void MixAt(std::vector<float>& dst, const std::vector<float>& src, size_t offset, float gain, bool loop) {
  if (dst.empty()) return;
  for (size_t i = 0; i < src.size(); ++i) {
    size_t j = offset + i;
    if (j >= dst.size()) {
      if (!loop) return;
      // In a loop of 10 frames, 5 samples at offset 8 land on 8, 9, 0, 1, 2. A source longer than
      // the loop goes round again and adds onto itself.
      j %= dst.size();
    }
    dst[j] += src[i] * gain;
  }
}

std::vector<float> Stereo::Interleaved() const {
  std::vector<float> out(left.size() * 2);
  for (size_t i = 0; i < left.size(); ++i) out[2 * i] = left[i], out[2 * i + 1] = right[i];
  return out;
}

void LoopDelay(Stereo& mix, size_t delay_frames, float feedback, float amount) {
  if (delay_frames == 0 || mix.left.empty()) return;
  // Ping-pong: each repeat crosses to the other side.
  std::vector<float> line_l(delay_frames, 0.0f), line_r(delay_frames, 0.0f);
  Stereo wet(mix.left.size());
  size_t pos = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < mix.left.size(); ++i) {
      const float out_l = line_l[pos], out_r = line_r[pos];
      const float in = 0.5f * (mix.left[i] + mix.right[i]);
      // The input enters the left line only. With delay D and feedback 0.5 a click returns left at
      // D, right at 2D at half level, then left at 3D at a quarter.
      line_l[pos] = in + feedback * out_r;
      line_r[pos] = feedback * out_l;
      // `pos` runs on between passes, because the delay need not divide the loop length.
      pos = (pos + 1) % delay_frames;
      if (pass == 1) wet.left[i] = out_l, wet.right[i] = out_r;
    }
  }
  for (size_t i = 0; i < mix.left.size(); ++i) mix.left[i] += amount * wet.left[i], mix.right[i] += amount * wet.right[i];
}

namespace {

// Schroeder-Moorer reverb (the Freeverb layout): damped combs in parallel, allpasses in series.
class Reverb {
 public:
  // The unequal line lengths keep the echoes from falling together. `room` is the comb feedback
  // and must stay below 1 for the tail to die away.
  Reverb(float room, float damp, size_t spread) : room_(room), damp_(damp) {
    static constexpr std::array<size_t, 4> kCombs{1116, 1188, 1277, 1356};
    static constexpr std::array<size_t, 2> kAllpasses{556, 441};
    for (size_t c : kCombs) combs_.push_back({std::vector<float>(c + spread, 0.0f), 0, 0});
    for (size_t a : kAllpasses) allpasses_.push_back({std::vector<float>(a + spread, 0.0f), 0, 0});
  }
  float Process(float in) {
    float out = 0;
    for (auto& c : combs_) {
      const float y = c.line[c.pos];
      // A one-pole lowpass in the feedback path: a higher damp makes the treble fade faster than
      // the bass on each trip round the line.
      c.store = y * (1 - damp_) + c.store * damp_;
      c.line[c.pos] = in + c.store * room_;
      c.pos = (c.pos + 1) % c.line.size();
      out += y;
    }
    for (auto& a : allpasses_) {
      const float b = a.line[a.pos];
      a.line[a.pos] = out + b * 0.5f;
      a.pos = (a.pos + 1) % a.line.size();
      // Overwrites the allpass input, so it has to follow the write to the line above.
      out = b - out;
    }
    return out * 0.25f;
  }

 private:
  struct Line {
    std::vector<float> line;
    size_t pos;
    float store;
  };
  float room_, damp_;
  std::vector<Line> combs_, allpasses_;
};

}  // namespace

void LoopReverb(Stereo& mix, float amount, float room, float damp) {
  if (mix.left.empty()) return;
  // Both sides get the same mono input; the stereo width comes from the right side's lines being
  // 23 samples longer.
  Reverb left(room, damp, 0), right(room, damp, 23);
  Stereo wet(mix.left.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < mix.left.size(); ++i) {
      const float in = 0.5f * (mix.left[i] + mix.right[i]);
      const float l = left.Process(in), r = right.Process(in);
      if (pass == 1) wet.left[i] = l, wet.right[i] = r;
    }
  }
  for (size_t i = 0; i < mix.left.size(); ++i) mix.left[i] += amount * wet.left[i], mix.right[i] += amount * wet.right[i];
}

void Master(std::vector<float>& samples, float drive, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Silence has no peak to scale by and would divide by zero below.
  if (loudest <= 0) return;
  // Scaling to 1 first makes `drive` act the same at any mix level. With drive 1.2 the peak
  // becomes tanh(1.2) = 0.834, which is why it is measured again before the final scaling.
  for (float& s : samples) s = drive > 0 ? std::tanh(drive * s / loudest) : s / loudest;
  loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  for (float& s : samples) s *= peak / loudest;
}

}  // namespace soundgen
