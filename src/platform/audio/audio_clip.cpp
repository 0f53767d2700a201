/*
 * Turns the bytes of a sound file into a shared clip, from the content folder or from memory. Both
 * routes make sure SDL is loaded and then meet in Decode, which opens the output if need be and
 * either measures the length (silent output) or has the mixer decode the samples. Clips from files
 * are cached for the rest of the process, clips from memory are not. Failures are logged and come
 * back as nullptr.
 */
#include "platform/audio/audio_clip.h"

#include <SDL2/SDL_mixer.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "platform/audio/audio.h"
#include "platform/audio/mixer.h"
#include "platform/audio/mixer_library.h"
#include "platform/audio/sound_length.h"
#include "platform/audio/wav_claims.h"
#include "platform/content/resources.h"
#include "platform/core/log.h"
#include "platform/core/sdl_library.h"

namespace rb {
namespace {

// Takes its own copy of the bytes because the header is edited in place before SDL sees it.
std::shared_ptr<const AudioClip> Decode(std::vector<unsigned char> bytes, const std::string& name,
                                        const std::string& where) {
  audio::CapWavDataClaim(bytes);
  SDL_RWops* data = sdl::Lib().RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!data) {
    log::Error(where + ": cannot read the sound: " + sdl::Lib().GetError());
    return nullptr;
  }
  // Must come before the question below: the choice of branch depends on which output was really
  // opened.
  audio::mixer::EnsureOpen();
  if (audio::isSilent()) {
    sdl::Lib().RWclose(data);  // the length is read from the bytes themselves
    try {
      return std::make_shared<const AudioClip>(nullptr, name, audio::SoundLength(bytes));
    } catch (const std::exception& e) {
      log::Error(where + ": cannot decode the sound: " + e.what());
      return nullptr;
    }
  }
  // The mixer copies the samples out before `bytes` goes.
  Mix_Chunk* chunk = audio::mixer::Lib()->LoadWAV_RW(data, 1);
  if (!chunk) {
    log::Error(where + ": cannot decode the sound: " + sdl::Lib().GetError());
    return nullptr;
  }
  return std::make_shared<const AudioClip>(chunk, name, audio::mixer::Seconds(*chunk));
}

std::optional<std::vector<unsigned char>> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// SDL reads the sound files; false, with the reason logged, when it cannot be loaded.
bool CanRead(const std::string& where) {
  const sdl::Loaded& loaded = sdl::Load();
  if (!loaded.library) log::Error(where + ": cannot read the sound: " + loaded.error);
  return loaded.library != nullptr;
}

std::string BaseName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

AudioClip::AudioClip(Mix_Chunk* chunk, std::string name, float length)
    : chunk_(chunk), name_(std::move(name)), length_(length) {}

// SDL_mixer halts every channel still playing a chunk before freeing it.
AudioClip::~AudioClip() {
  // A silent clip has no chunk, so destroying it never asks for the mixer library.
  if (chunk_) audio::mixer::Lib()->FreeChunk(chunk_);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
  auto file = resources::FindFile(path, {".wav", ".ogg"});
  if (!file) {
    log::Error("Resources/" + path + ": no .wav or .ogg sound");
    return nullptr;
  }
  // Keyed by the file, so another content root never sees a stale entry.
  static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
  // A failed load leaves the slot empty, so the next request for the same file tries again and
  // logs again.
  auto& slot = cache[*file];
  if (!slot && CanRead(*file)) {
    if (auto bytes = ReadFile(*file)) {
      // The clip is named after the last part of the requested path: "a/b/Gate" gives "Gate". The
      // full file path is used for messages only.
      slot = Decode(std::move(*bytes), BaseName(path), *file);
    } else {
      log::Error(*file + ": cannot read the sound: " + std::strerror(errno));
    }
  }
  return slot;
}

std::shared_ptr<const AudioClip> AudioClip::FromMemory(const std::vector<unsigned char>& bytes, const std::string& name) {
  if (!CanRead(name)) return nullptr;
  return Decode(bytes, name, name);
}

}  // namespace rb
