// libSDL2, loaded on first use (platform/core/shared_library.h): a headless run that
// draws no picture never maps it nor the forty-odd libraries it pulls in (X11, xcb,
// Wayland, sound servers, drm), which would cost every start-up about 5 ms. Every SDL
// call of the runtime goes through this table. SDL2_ttf and SDL2_mixer need libSDL2
// too: their loaders load it through Load() first, so the process has one copy.
#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "platform/core/shared_library.h"

namespace rb::sdl {

#define RB_SDL_FUNCTIONS(X)    \
  X(InitSubSystem)             \
  X(QuitSubSystem)             \
  X(GetError)                  \
  X(ResetHint)                 \
  X(SetHintWithPriority)       \
  X(CreateWindow)              \
  X(DestroyWindow)             \
  X(GetWindowSize)             \
  X(GetWindowFlags)            \
  X(SetWindowFullscreen)       \
  X(GL_SetAttribute)           \
  X(GL_CreateContext)          \
  X(GL_DeleteContext)          \
  X(GL_MakeCurrent)            \
  X(GL_SetSwapInterval)        \
  X(GL_GetDrawableSize)        \
  X(GL_SwapWindow)             \
  X(PollEvent)                 \
  X(WaitEventTimeout)          \
  X(GetKeyName)                \
  X(GameControllerOpen)        \
  X(GameControllerClose)       \
  X(GameControllerGetAxis)     \
  X(GameControllerGetJoystick) \
  X(JoystickInstanceID)        \
  X(GetCurrentAudioDriver)     \
  X(RWFromFile)                \
  X(RWFromConstMem)            \
  X(RWread)                    \
  X(RWseek)                    \
  X(RWsize)                    \
  X(RWclose)                   \
  X(LoadWAV_RW)                \
  X(FreeWAV)                   \
  X(ConvertSurfaceFormat)      \
  X(FreeSurface)               \
  X(LockSurface)               \
  X(UnlockSurface)

// The functions the runtime uses, named after SDL's without the "SDL_" prefix.
struct Library {
#define RB_SDL_FIELD(name) decltype(&SDL_##name) name = nullptr;
  RB_SDL_FUNCTIONS(RB_SDL_FIELD)
#undef RB_SDL_FIELD
};

using Loaded = LoadedTable<Library>;

// The process's libSDL2, loaded at the first call. Callers report a failure in their
// own terms (no window, no sound, no text).
const Loaded& Load();
// The loaded library, for code that runs only once Load() has succeeded.
inline const Library& Lib() { return *Load().library; }

}  // namespace rb::sdl
