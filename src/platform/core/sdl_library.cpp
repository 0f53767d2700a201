#include "platform/core/sdl_library.h"

namespace rb::sdl {

const Loaded& Load() {
  // Never destroyed: surfaces, controllers and streams owned by statics close through it at exit.
  static const Loaded* loaded = new Loaded(LoadTable<Library>(RB_SDL2_SONAME, [](SharedLibrary& so, Library& lib) {
#define RB_SDL_LOAD(name) so.Resolve(lib.name, "SDL_" #name);
    RB_SDL_FUNCTIONS(RB_SDL_LOAD)
#undef RB_SDL_LOAD
  }));
  return *loaded;
}

}  // namespace rb::sdl
