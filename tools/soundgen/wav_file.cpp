/*
 * Builds a complete WAV file in memory: a 44-byte header, then the samples as 16-bit integers. Put
 * writes numbers low byte first, as RIFF requires, and Tag writes the four-letter chunk names.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>

#include "synth.h"

namespace soundgen {
namespace {

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void Tag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int channels) {
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + data_bytes);
  Tag(out, "RIFF");
  // Counts the bytes after this field: the remaining 36 of the 44-byte header plus the data.
  Put(out, 36 + data_bytes, 4);
  Tag(out, "WAVE");
  Tag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, static_cast<uint32_t>(channels), 2);
  Put(out, kSampleRate, 4);
  Put(out, static_cast<uint32_t>(kSampleRate * channels * 2), 4);
  Put(out, static_cast<uint32_t>(channels * 2), 2);
  Put(out, 16, 2);
  Tag(out, "data");
  Put(out, data_bytes, 4);
  for (float s : samples) {
    // Clamping first keeps louder samples from wrapping round; 1.5 becomes 32767.
    const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put(out, static_cast<uint16_t>(v), 2);
  }
  return out;
}

}  // namespace soundgen
