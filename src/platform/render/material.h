// What a surface looks like: colour, texture, glow, transparency; and, for sky
// materials, the six faces or the colours of a vertical gradient.
//
// Material files are JSON objects in the resources ("Skys/Sky_1.mat.json"):
//   {"color": "#ffcc00", "texture": "Textures/Wood", "emission": "#000000",
//    "transparent": false, "twoSided": false}
//   {"skyTop": "#2a6fd0", "skyHorizon": "#bfe4ff", "skyBottom": "#f4f8ff"}
//   {"skyFaces": ["Sky/Right", "Sky/Left", "Sky/Up", "Sky/Down", "Sky/Front", "Sky/Back"]}
//   {"skyTop": ..., "skyHorizon": ..., "skyBottom": ..., "skyTexture": "Skys/Sky_Night"}
// Colours as in scene files: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)].
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/fields.h"

namespace rb {

struct Material {
  Color color = Color::White();
  // Resource path of a PNG, without extension; empty: none.
  std::string texture;
  // Light of its own, added after lighting (alpha unused).
  Color emission = Color::Black();
  // Blended by the colour's and texture's alpha and drawn after the opaque surfaces.
  bool transparent = false;
  // Both sides are drawn and lit (flat cards, the inside of open shapes).
  bool twoSided = false;

  // Sky materials. Six faces seen from inside, in the order +x, -x, +y, -y, +z, -z;
  // without them the sky is the gradient bottom -> horizon -> top.
  std::vector<std::string> skyFaces;
  Color skyTop{0.25f, 0.55f, 0.95f, 1};
  Color skyHorizon{0.78f, 0.9f, 1, 1};
  Color skyBottom{0.95f, 0.97f, 1, 1};
  // An equirectangular picture (2:1, top row up, its left edge toward +z, turning toward +x)
  // laid over the gradient by its alpha: stars, clouds, a sun. Empty: the gradient alone.
  std::string skyTexture;

  // A program of its own for a UI graphic: the resource path of a GLSL fragment stage
  // ("<path>.frag") that takes the flat stage's vUv, vColor and uTexture and reads the
  // parameters below as uniforms of their names. Empty: the built-in drawing.
  std::string shader;
  // Named shader parameters; a number is (v, 0, 0, 0), a colour (r, g, b, a).
  std::map<std::string, Vec4> parameters;
  void SetFloat(const std::string& name, float v) { parameters[name] = Vec4(v, 0, 0, 0); }
  void SetColor(const std::string& name, const Color& c) { parameters[name] = Vec4(c.r, c.g, c.b, c.a); }

  // The surface fields, for components that carry a material inline.
  void SurfaceFields(FieldVisitor& v);
};

// Parses a material file's text; `label` names it in errors. Throws DataError.
Material ParseMaterial(const std::string& text, const std::string& label);
// The material file at <content>/Resources/<path>.mat.json, parsed once and shared;
// nullptr (and a logged error) when it is missing or broken.
std::shared_ptr<const Material> LoadMaterial(const std::string& path);

}  // namespace rb
