// What a WAV header may claim of its own bytes. Audio module internals.
#pragma once

#include <vector>

namespace rb::audio {

// Caps the length the "data" chunk of a WAVE form claims at the bytes that follow it.
// SDL's reader reserves the claimed length before it reads, then keeps what is there:
// a 44-byte file claiming 4 GiB of samples would reserve 4 GiB. Capped, the verdict and
// the sound are SDL's own. Bytes that are not a WAV are left as they are.
void CapWavDataClaim(std::vector<unsigned char>& bytes);

}  // namespace rb::audio
