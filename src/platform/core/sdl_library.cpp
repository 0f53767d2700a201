#include "platform/core/sdl_library.h"

#include "platform/core/shared_library.h"

namespace rb::sdl {

const Loaded& Load() {
  // Never destroyed: surfaces, controllers and streams owned by statics close through it at exit.
  static const Loaded* loaded = [] {
    auto lib = std::make_unique<Library>();
    SharedLibrary so(RB_SDL2_SONAME);
#define RB_SDL_LOAD(name) so.Resolve(lib->name, "SDL_" #name);
    RB_SDL_FUNCTIONS(RB_SDL_LOAD)
#undef RB_SDL_LOAD
    if (!so.error().empty()) return new Loaded{nullptr, so.error()};
    return new Loaded{std::move(lib), ""};
  }();
  return *loaded;
}

}  // namespace rb::sdl
