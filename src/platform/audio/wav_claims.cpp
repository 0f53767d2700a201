#include "platform/audio/wav_claims.h"

#include <cstdint>
#include <cstring>

static_assert(sizeof(std::size_t) == 8, "the chunk walk counts in 64 bits");

namespace rb::audio {
namespace {

std::uint32_t U32At(const std::vector<unsigned char>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

bool IdAt(const std::vector<unsigned char>& bytes, std::size_t at, const char* id) {
  return std::memcmp(bytes.data() + at, id, 4) == 0;
}

}  // namespace

void CapWavDataClaim(std::vector<unsigned char>& bytes) {
  // SDL also reads a bare "WAVE" form without its RIFF header.
  std::size_t first = 0;
  if (bytes.size() >= 12 && IdAt(bytes, 0, "RIFF") && IdAt(bytes, 8, "WAVE")) {
    first = 12;
  } else if (bytes.size() >= 4 && IdAt(bytes, 0, "WAVE")) {
    first = 4;
  } else {
    return;
  }
  // Chunks: a four-letter id, a little-endian length, the body padded to even. In
  // 64 bits the walk cannot wrap, whatever the lengths claim.
  for (std::size_t at = first; at + 8 <= bytes.size();) {
    const std::uint32_t length = U32At(bytes, at + 4);
    const std::size_t body = at + 8, held = bytes.size() - body;
    if (IdAt(bytes, at, "data")) {
      if (length > held) {
        for (int i = 0; i < 4; ++i) bytes[at + 4 + i] = static_cast<unsigned char>(held >> (8 * i));
      }
      return;
    }
    at = body + length + (length & 1);
  }
}

}  // namespace rb::audio
