#include "platform/audio/sound_length.h"

#include <SDL2/SDL_audio.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/sdl_library.h"

namespace rb::audio {
namespace {

// libvorbisfile reads the stream through these, from memory.
struct OggBytes {
  const std::vector<unsigned char>& bytes;
  size_t at = 0;
};

size_t ReadOgg(void* out, size_t size, size_t count, void* source) {
  auto& ogg = *static_cast<OggBytes*>(source);
  if (size == 0) return 0;
  const size_t items = std::min(count, (ogg.bytes.size() - ogg.at) / size);
  std::memcpy(out, ogg.bytes.data() + ogg.at, items * size);
  ogg.at += items * size;
  return items;
}

int SeekOgg(void* source, ogg_int64_t offset, int whence) {
  auto& ogg = *static_cast<OggBytes*>(source);
  const auto size = static_cast<ogg_int64_t>(ogg.bytes.size());
  const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(ogg.at) : size;
  if (offset < -from || offset > size - from) return -1;
  ogg.at = static_cast<size_t>(from + offset);
  return 0;
}

long TellOgg(void* source) { return static_cast<long>(static_cast<OggBytes*>(source)->at); }

// The decoder the mixer plays Ogg Vorbis with (libvorbisfile), so that a file gets the
// same verdict with and without a sound device.
float OggLength(const std::vector<unsigned char>& bytes) {
  OggBytes source{bytes};
  OggVorbis_File file;
  const ov_callbacks callbacks{ReadOgg, SeekOgg, nullptr, TellOgg};
  if (const int error = ov_open_callbacks(&source, &file, nullptr, 0, callbacks); error != 0) {
    throw std::runtime_error("not an Ogg Vorbis stream (libvorbisfile error " + std::to_string(error) + ")");
  }
  std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> owned(&file, ov_clear);
  const double seconds = ov_time_total(&file, -1);
  if (seconds < 0) throw std::runtime_error("an Ogg Vorbis stream whose length cannot be read");
  return static_cast<float>(seconds);
}

// The same figure as a chunk the mixer decoded: bytes over bytes per second.
float WavLength(SDL_RWops* data) {
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!sdl::Lib().LoadWAV_RW(data, 0, &spec, &samples, &length)) throw std::runtime_error(sdl::Lib().GetError());
  sdl::Lib().FreeWAV(samples);
  // In double: a header may claim any rate, and a product of two claims can pass int.
  const double bytesPerSecond = SDL_AUDIO_BITSIZE(spec.format) / 8.0 * spec.channels * spec.freq;
  if (!(bytesPerSecond > 0)) throw std::runtime_error("a WAV stream without sample size, channels or rate");
  return static_cast<float>(length / bytesPerSecond);
}

}  // namespace

float SoundLength(const std::vector<unsigned char>& bytes) {
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return OggLength(bytes);
  SDL_RWops* data = sdl::Lib().RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!data) throw std::runtime_error(sdl::Lib().GetError());
  std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> owned(data, sdl::Lib().RWclose);
  return WavLength(data);
}

}  // namespace rb::audio
