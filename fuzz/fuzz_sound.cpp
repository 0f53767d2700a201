// Sounds (WAV or Ogg Vorbis): any bytes either give a length or are refused with an
// error, never a crash.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "platform/audio/sound_length.h"
#include "platform/core/sdl_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // As the clip loader does: SDL gives no stream for an empty buffer, and that is
  // reported before decoding.
  SDL_RWops* stream = rb::sdl::Lib().RWFromConstMem(data, static_cast<int>(size));
  if (!stream) return 0;
  try {
    (void)rb::audio::SoundLength(stream);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
