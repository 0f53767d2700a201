// SDL2_mixer, loaded on first use (platform/core/shared_library.h): a silent run never
// loads it, nor the twenty-odd libraries it pulls in (decoders, a synthesiser, sound
// servers), which would cost every start-up about 10 ms. Audio module internals.
#pragma once

#include <SDL2/SDL_mixer.h>

namespace rb::audio::mixer {

#define RB_MIXER_FUNCTIONS(X) \
  X(Init)                     \
  X(Quit)                     \
  X(OpenAudioDevice)          \
  X(CloseAudio)               \
  X(QuerySpec)                \
  X(AllocateChannels)         \
  X(PlayChannel)              \
  X(Playing)                  \
  X(Volume)                   \
  X(HaltChannel)              \
  X(LoadWAV_RW)               \
  X(FreeChunk)

// The functions the module uses, named after SDL_mixer's without the "Mix_" prefix.
struct Library {
#define RB_MIXER_FIELD(name) decltype(&Mix_##name) name = nullptr;
  RB_MIXER_FUNCTIONS(RB_MIXER_FIELD)
#undef RB_MIXER_FIELD
};

// The library, loaded at the first call; nullptr when it cannot be loaded (logged
// once, with the reason).
const Library* Lib();

}  // namespace rb::audio::mixer
