// 16-bit PCM WAV encoding at 44.1 kHz.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

// `samples` are interleaved frames in [-1, 1].
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int channels);

}  // namespace soundgen
