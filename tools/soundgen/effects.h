// Sound effects: a clip is layers of voices mixed over a fixed length.
//   {"name": "Pickup Coin Fane", "sets": [...], "length": s, "loop": false, "seed": n, "peak": 0.9,
//    "layers": [<voice> + {"start": s,
//                          "notes": [[time, midi, length, velocity?], ...], "glide_to": ratio,
//                          "repeat_at": {"count": n, "over": s, "ease": "linear|in_out_circ|out_quad"}}]}
// A plain layer plays once from "start" (its length defaults to the rest of the clip);
// "notes" replay the voice at each note's pitch; "repeat_at" retriggers it as an eased
// motion passes n equal steps (the lucky wheel's ratchet). Loop clips render seamlessly.
#pragma once

#include <string>
#include <vector>

#include "common/json_read.h"

namespace soundgen {

struct Clip {
  std::string name;
  int channels = 1;
  std::vector<float> samples;  // interleaved
};

Clip RenderEffect(const content_tools::Json& recipe, const std::string& where);

}  // namespace soundgen
