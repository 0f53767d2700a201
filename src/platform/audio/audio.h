// The sound output (SDL2_mixer). On a device the sounds are heard; silent output (the
// headless runs) opens neither SDL audio nor the mixer: clips are read for their
// lengths only and play by the clock alone. Either way a source's playing state
// follows the frame clock (unscaled time), never the sound card, so the game logic of
// a headless run and a windowed one is the same.
#pragma once

namespace rb::audio {

enum class Output { Device, Silent };

// Opens the output. A device that cannot be opened falls back to silent output (logged
// as a warning). The first opening stays: loading a clip before Open opens it silent.
void Open(Output output);
// Stops every sound and closes the output (at exit).
void Close();
bool isOpen();
bool isSilent();

// Adds the frame stage that advances every playing source (once).
void Install();

}  // namespace rb::audio
