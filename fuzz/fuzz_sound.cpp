// Sounds (WAV or Ogg Vorbis): any bytes either give a length or are refused with an
// error, never a crash.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/audio/sound_length.h"
#include "platform/audio/wav_claims.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // As the clip loader does: the data claim capped first.
  std::vector<unsigned char> bytes(data, data + size);
  rb::audio::CapWavDataClaim(bytes);
  try {
    (void)rb::audio::SoundLength(bytes);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
