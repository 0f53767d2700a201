#include "platform/audio/mixer_library.h"

#include <memory>

#include "platform/core/log.h"
#include "platform/core/sdl_library.h"
#include "platform/core/shared_library.h"

namespace rb::audio::mixer {

const Library* Lib() {
  // Never destroyed: clips still cached at exit free their chunks through it.
  static const Library* library = []() -> const Library* {
    // Before SDL2_mixer, so that the libSDL2 it needs is this one.
    if (const sdl::Loaded& loaded = sdl::Load(); !loaded.library) {
      log::Error("audio: the mixer library cannot be loaded: " + loaded.error);
      return nullptr;
    }
    auto mixer = LoadTable<Library>(RB_SDL2_MIXER_SONAME, [](SharedLibrary& so, Library& lib) {
#define RB_MIXER_LOAD(name) so.Resolve(lib.name, "Mix_" #name);
      RB_MIXER_FUNCTIONS(RB_MIXER_LOAD)
#undef RB_MIXER_LOAD
    });
    if (mixer.library) return mixer.library.release();
    log::Error("audio: the mixer library cannot be loaded: " + mixer.error);
    return nullptr;
  }();
  return library;
}

}  // namespace rb::audio::mixer
