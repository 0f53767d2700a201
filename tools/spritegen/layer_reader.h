// Turns the "layers" of a recipe into paintable layers.
//
// A layer is either a painted shape
//   {"shape": <primitive> | [<primitive>, ...], "fill": <colour> | {"linear": [c, ...], "angle": deg}
//              | {"radial": [c, ...], "center": [fx, fy], "radius": r},
//    "outline": {"width": w, "color": c, "outside": false}, "shadow": {"offset": [dx, dy], "blur": b,
//    "color": c}, "gloss": 0.3, "opacity": 1, "clip": <primitive(s)>,
//    "repeat": {"count": n, "center": [x, y], "fills": [c, ...]}}
// or a symbol placed in a box: {"use": "name", "box": [x, y, w, h], "rotate": deg, "colors": {...},
//    "clip": <primitive(s)>}; symbols are drawn in a 100 x 100 frame.
//
// Primitives (one kind key each, coordinates in the current frame):
//   {"rect": [x, y, w, h], "radius": r}  {"pill": [x, y, w, h]}  {"circle": [cx, cy, r]}
//   {"ellipse": [cx, cy, rx, ry]}  {"ring": [cx, cy, r, width]}
//   {"polygon": [[x, y], ...], "radius": round}  {"line": [[x, y], ...], "width": w}
//   {"arc": [cx, cy, r, width, from, to]}  {"sector": [cx, cy, outer, inner, from, to]}
//   {"star": [cx, cy, outer, inner, points]}
//   {"text": "string", "box": [x, y, w, h], "size": px, "weight": px, "spacing": px}
// with optional "rotate": deg (about "pivot", default the primitive's centre), "cut": true
// (subtract from the parts before it) and "repeat": {"count": n, "center": [x, y]}.
// Angles are degrees clockwise; arcs and sectors count from 12 o'clock.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "canvas.h"
#include "colors.h"
#include "text_field.h"

namespace spritegen {

struct LayerContext {
  const std::map<std::string, Json>* symbols;
  const Font* font;
  const ColorScope* colors;
  Similarity frame;          // from the current frame to sprite pixels
  Box frame_box;             // the current frame's own extent (for "use" without a box)
  std::optional<Shape> clip; // inherited clip, in sprite pixels
  int depth = 0;
};

void ReadLayers(const Json& layers, const LayerContext& ctx, const std::string& where, std::vector<Layer>& out);

}  // namespace spritegen
