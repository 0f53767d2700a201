/*
 * Finds the length of a sound without opening an audio device. SoundLength takes over the stream,
 * looks at the first four bytes and sends Ogg data to stb_vorbis and the rest to SDL's WAV reader.
 * Failures leave as exceptions, and the stream is closed on those paths as well.
 */
#include "platform/audio/sound_length.h"

#include <SDL2/SDL_audio.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/sdl_library.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace rb::audio {
namespace {

float OggLength(const std::vector<unsigned char>& bytes) {
  int error = 0;
  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> ogg(
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr), stb_vorbis_close);
  if (!ogg) throw std::runtime_error("not an Ogg Vorbis stream (stb_vorbis error " + std::to_string(error) + ")");
  return stb_vorbis_stream_length_in_seconds(ogg.get());
}

// The same figure as a chunk the mixer decoded: bytes over bytes per second.
float WavLength(SDL_RWops* data) {
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // The 0 leaves the stream open, because SoundLength's owner closes it; a 1 would close it twice.
  if (!sdl::Lib().LoadWAV_RW(data, 0, &spec, &samples, &length)) throw std::runtime_error(sdl::Lib().GetError());
  sdl::Lib().FreeWAV(samples);
  // Uses the file's own format: 88200 bytes of 16-bit mono at 44100 Hz make 1 second.
  const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  return static_cast<float>(length) / static_cast<float>(frameBytes * spec.freq);
}

}  // namespace

float SoundLength(SDL_RWops* data) {
  std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> owned(data, sdl::Lib().RWclose);
  char magic[4] = {};
  const bool ogg = sdl::Lib().RWread(data, magic, 1, 4) == 4 && std::string(magic, 4) == "OggS";
  // The check has moved the stream on four bytes, and both readers need it from the start.
  sdl::Lib().RWseek(data, 0, RW_SEEK_SET);
  if (!ogg) return WavLength(data);
  // An unknown size is negative and becomes an empty buffer, which OggLength then rejects.
  std::vector<unsigned char> bytes(static_cast<size_t>(std::max<Sint64>(sdl::Lib().RWsize(data), 0)));
  if (sdl::Lib().RWread(data, bytes.data(), 1, bytes.size()) != bytes.size()) throw std::runtime_error(sdl::Lib().GetError());
  return OggLength(bytes);
}

}  // namespace rb::audio
