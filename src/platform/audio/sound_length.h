// The length of a sound file read without an audio device: what silent output needs
// of a clip. Audio module internals.
#pragma once

#include <SDL2/SDL_rwops.h>

#include <string>

namespace rb::audio {

// Seconds of sound in a WAV or Ogg Vorbis stream (closed here); throws
// std::runtime_error with the decoder's reason when it is neither.
float SoundLength(SDL_RWops* data);

}  // namespace rb::audio
