// Mixing onto buffers that are either plain clips or seamless loops, the loop-safe
// delay and reverb of the music, and the final level.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// Adds `src` x gain at `offset`; in a loop the part past the end wraps to the start.
void MixAt(std::vector<float>& dst, const std::vector<float>& src, size_t offset, float gain, bool loop);

struct Stereo {
  std::vector<float> left, right;
  explicit Stereo(size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
  std::vector<float> Interleaved() const;
};

// Both effects treat the buffer as one period of an endless loop (they run twice and
// keep the second pass), so their tails cross the loop point without a seam.
void LoopDelay(Stereo& mix, size_t delay_frames, float feedback, float amount);
void LoopReverb(Stereo& mix, float amount, float room, float damp);

// Gentle saturation, then scales so that the loudest sample sits at `peak`.
void Master(std::vector<float>& samples, float drive, float peak);

}  // namespace soundgen
