// The mixer's channels as the audio sources use them: each playing sound holds one
// channel; channels are added when all are taken. Silent output has no channels: a
// sound there is nothing but its clock in the source. Audio module internals.
#pragma once

#include <SDL2/SDL_mixer.h>

namespace rb::audio::mixer {

// Opens the silent output when nothing is open yet.
void EnsureOpen();
// Seconds of sound in a decoded chunk at the device's output rate.
float Seconds(const Mix_Chunk& chunk);
// Starts the chunk on a free channel at `volume` (0..1); the channel, or -1 (also for
// silent output, whose clips have no chunk).
int Play(Mix_Chunk* chunk, bool loop, float volume);
void SetVolume(int channel, float volume);
// Halts the channel and gives it back. Sounds end here when the frame clock says so,
// so the mixer never holds more than the game thinks is playing (a fast headless run
// would otherwise pile up sounds still mixing in real time).
void Stop(int channel);

}  // namespace rb::audio::mixer
