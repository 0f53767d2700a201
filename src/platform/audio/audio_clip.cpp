/*
 * Turns a sound file or a block of bytes into a shared clip. Both loaders check that SDL can be
 * loaded, wrap their input in an SDL stream and pass it to Decode. Decode measures the length for
 * silent output, or has the mixer decode a chunk for a device. A failure on the way is logged and
 * comes back as nullptr.
 */
#include "platform/audio/audio_clip.h"

#include <SDL2/SDL_mixer.h>

#include <map>

#include "platform/audio/audio.h"
#include "platform/audio/mixer.h"
#include "platform/audio/mixer_library.h"
#include "platform/audio/sound_length.h"
#include "platform/content/resources.h"
#include "platform/core/log.h"
#include "platform/core/sdl_library.h"

namespace rb {
namespace {

std::shared_ptr<const AudioClip> Decode(SDL_RWops* data, const std::string& name, const std::string& where) {
  if (!data) {
    log::Error(where + ": cannot read the sound: " + sdl::Lib().GetError());
    return nullptr;
  }
  // Must precede the isSilent test, which is false while nothing is open and would send the clip
  // to the mixer.
  audio::mixer::EnsureOpen();
  if (audio::isSilent()) {
    try {
      return std::make_shared<const AudioClip>(nullptr, name, audio::SoundLength(data));
    } catch (const std::exception& e) {
      log::Error(where + ": cannot decode the sound: " + e.what());
      return nullptr;
    }
  }
  // The 1 makes the mixer close the stream; on the silent path SoundLength closes it.
  Mix_Chunk* chunk = audio::mixer::Lib()->LoadWAV_RW(data, 1);
  if (!chunk) {
    log::Error(where + ": cannot decode the sound: " + sdl::Lib().GetError());
    return nullptr;
  }
  return std::make_shared<const AudioClip>(chunk, name, audio::mixer::Seconds(*chunk));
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
  // A silent clip has no chunk, so freeing it never loads the mixer library.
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
  // A failed load leaves the slot null, so the next request for that file tries again.
  auto& slot = cache[*file];
  if (!slot && CanRead(*file)) slot = Decode(sdl::Lib().RWFromFile(file->c_str(), "rb"), BaseName(path), *file);
  return slot;
}

std::shared_ptr<const AudioClip> AudioClip::FromMemory(const std::vector<unsigned char>& bytes, const std::string& name) {
  if (!CanRead(name)) return nullptr;
  // The stream reads the caller's bytes without copying them, which is enough because Decode is
  // done with it on return.
  return Decode(sdl::Lib().RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), name, name);
}

}  // namespace rb
