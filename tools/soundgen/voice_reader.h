// Reads a synthesiser voice from a recipe object:
//   {"wave": "sine|triangle|square|saw|noise|fm", "freq": hz | [from, to], "glide": s,
//    "vibrato": [hz, semitones], "fm": {"ratio": r, "index": i | [from, to]}, "harmonics": [a1, a2, ...],
//    "unison": [voices, cents], "attack": s, "decay": s, "sustain": 0..1, "release": s, "length": s,
//    "gain": g, "filter": {"type": "lowpass|highpass|bandpass", "freq": hz | [from, to], "q": q},
//    "comb": {"freq": hz, "feedback": f}, "tremolo": [hz, depth], "pan": -1..1}
// Keys listed in `extra` belong to the caller (note lists, start times, ...) and are skipped.
#pragma once

#include <initializer_list>
#include <string>

#include "common/json_read.h"
#include "synth.h"

namespace soundgen {

using content_tools::Json;

Voice ReadVoice(const Json& object, const std::string& where, std::initializer_list<const char*> extra);

// "C4", "F#5", "Bb3" -> MIDI note number.
int NoteNumber(const std::string& name, const std::string& where);

}  // namespace soundgen
