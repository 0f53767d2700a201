// Music loops from a step sequence over a chord progression.
//   {"name", "sets", "bpm": 128, "bars": 12, "steps_per_bar": 16, "seed": n, "peak": 0.89, "drive": 1.2,
//    "chords": ["C", "G", "Am7", ...] (one per bar, cycled),
//    "instruments": {"name": <voice>},
//    "parts": [{"instrument": "kick", "steps": "x...x...", "gain": g, "pan": p, "bars": [from, to]},
//              {"instrument": "bass", "octave": 2, "steps": ["1.1-5-8.", ...], "gate": 0.9},
//              {"instrument": "lead", "melody": "E5:4 G5:2 r:2 ..."}],
//    "delay": {"steps": 3, "feedback": 0.35, "mix": 0.2}, "reverb": {"mix": 0.2, "room": 0.8, "damp": 0.4}}
// Steps: "." rest, "-" holds the note before; drums play "x" (accent "X", soft "o"); parts with
// an "octave" play chord tones "1" root, "3", "5", "7", "8" root an octave up, "9", "c" the chord.
// A list of step strings is used bar after bar. Everything wraps at the loop's end, so the
// loop repeats without a seam.
#pragma once

#include "effects.h"

namespace soundgen {

Clip RenderMusic(const content_tools::Json& recipe, const std::string& where);

}  // namespace soundgen
