// Sounds (WAV or Ogg Vorbis): any bytes either give a length or are refused with an
// error, never a crash.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/audio/sound_length.h"
#include "platform/audio/wav_claims.h"
#include "platform/core/sdl_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // As the clip loader does: the data claim capped first; SDL gives no stream for an
  // empty buffer, and that is reported before decoding.
  std::vector<unsigned char> bytes(data, data + size);
  rb::audio::CapWavDataClaim(bytes);
  SDL_RWops* stream = rb::sdl::Lib().RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return 0;
  try {
    (void)rb::audio::SoundLength(stream);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
