#include "platform/audio/mixer_library.h"

#include <SDL2/SDL_loadso.h>

#include <memory>
#include <string>

#include "platform/core/log.h"

namespace rb::audio::mixer {
namespace {

// The library's error, or "" once every function is found.
std::string Load(Library& lib) {
  void* handle = SDL_LoadObject(RB_SDL2_MIXER_SONAME);
  if (!handle) return SDL_GetError();
#define RB_MIXER_LOAD(name)                                                             \
  lib.name = reinterpret_cast<decltype(lib.name)>(SDL_LoadFunction(handle, "Mix_" #name)); \
  if (!lib.name) {                                                                      \
    SDL_UnloadObject(handle);                                                           \
    return std::string(RB_SDL2_MIXER_SONAME ": no Mix_" #name);                         \
  }
  RB_MIXER_FUNCTIONS(RB_MIXER_LOAD)
#undef RB_MIXER_LOAD
  return "";  // the library stays loaded until the process ends
}

}  // namespace

const Library* Lib() {
  // Never destroyed: clips still cached at exit free their chunks through it.
  static const Library* library = []() -> const Library* {
    auto lib = std::make_unique<Library>();
    std::string error = Load(*lib);
    if (error.empty()) return lib.release();
    log::Error("audio: the mixer library cannot be loaded (" + error + ")");
    return nullptr;
  }();
  return library;
}

}  // namespace rb::audio::mixer
