// The length of a sound file read without an audio device: what silent output needs
// of a clip. Audio module internals.
#pragma once

#include <vector>

namespace rb::audio {

// Seconds of sound in WAV or Ogg Vorbis bytes; throws std::runtime_error with the
// decoder's reason when they are neither.
float SoundLength(const std::vector<unsigned char>& bytes);

}  // namespace rb::audio
