#include "platform/audio/mixer_library.h"

#include <memory>

#include "platform/core/log.h"
#include "platform/core/shared_library.h"

namespace rb::audio::mixer {

const Library* Lib() {
  // Never destroyed: clips still cached at exit free their chunks through it.
  static const Library* library = []() -> const Library* {
    auto lib = std::make_unique<Library>();
    SharedLibrary so(RB_SDL2_MIXER_SONAME);
#define RB_MIXER_LOAD(name) so.Resolve(lib->name, "Mix_" #name);
    RB_MIXER_FUNCTIONS(RB_MIXER_LOAD)
#undef RB_MIXER_LOAD
    if (so.error().empty()) return lib.release();
    log::Error("audio: the mixer library cannot be loaded: " + so.error());
    return nullptr;
  }();
  return library;
}

}  // namespace rb::audio::mixer
