// The sprite recipes of one art folder, expanded into one job per output image.
//
//   palette.json  {"sets": {"DidUdiv": {"prefix": "UGUI/UI_Images/", "base": "...", "colors": {...}}},
//                  "default_sets": ["DidUdiv", ...]}
//                 A set is a resource folder with its palette; every sprite is made once per set.
//   symbols.json  {"symbols": {"name": [layers]}, "templates": {"name": {"size": [w, h], "layers": [...]}}}
//   sprites.json  {"sprites": [{"path", "size", "sets", "colors", "layers"} or
//                              {"path", "template", "vars", "sets", "colors"}]}
//   balls.json    {"template", "folder", "empty": {"name", "template"}, "tables": {"set": "balls table"},
//                  "looks": {"ball name": {"pattern", "colors"}}, "fallback": {"patterns", "colors"}}
//                 One icon per row of each set's balls table at <prefix><folder><name>, and with
//                 "skins": {"template", "size": [w, h], "folders": {"set": folder}} a texture per row at
//                 <folder><name>: the template drawn h x h and wrapped round the sphere (sphere_wrap.h).
//   skies.json    {"folder", "size": [w, h], "colors": {...}, "skies": {"name": [sky layers]}}
//                 The picture layer of each sky material at <folder><name> (sky_layers.h).
//   labels.json   {"tables": {"set": "LanguageConfig table"}, "languages": [...], "styles": {"key": "template"},
//                  "default_style"}
//                 One label image per distinct table value V, at <prefix>V, showing V's last segment.
// Table paths are relative to the art folder.
// A template's strings "$name" are replaced by the entry's "vars" (labels get "$text",
// balls "$pattern"); strings "=expr" are numbers relative to the sprite's size (size_expr.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "text_field.h"

namespace spritegen {

struct SpriteJob {
  std::string path;  // resource path without extension
  int width = 0, height = 0;
  // Draws the straight-alpha RGBA image (text fields and skies are costly, so this runs on
  // the render threads); throws RecipeError on a bad layer.
  std::function<std::vector<uint8_t>()> render;
};

struct SpritePlan {
  std::vector<SpriteJob> jobs;
  std::vector<std::string> inputs;  // every recipe and table read
};

SpritePlan PlanSprites(const std::string& art_dir, const Font& font);

}  // namespace spritegen
