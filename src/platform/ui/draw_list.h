// What the renderer draws for the UI: every visible graphic of every canvas, back to
// front, with its place on the screen and its final colour. Sprite, texture, fill,
// text, font and alignment are read from the graphic itself (Image, RawImage, Text).
#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"

namespace rb {

class Graphic;

struct DrawItem {
  const Graphic* graphic = nullptr;
  // Pixels, origin bottom-left: the rectangle's bottom-left, top-left, top-right and
  // bottom-right corners (texture coordinates (0,0), (0,1), (1,1), (1,0)).
  std::array<Vec2, 4> corners{};
  float rotation = 0;  // degrees counter-clockwise on the screen
  // Pixels per unit of the graphic's own space along its x and y axes (font sizes).
  Vec2 pixelsPerUnit{1, 1};
  // The graphic's colour times its button tint; alpha also times the canvas groups above.
  Color color;
};

// Graphics with an empty rectangle or a final alpha of 0 are left out.
std::vector<DrawItem> BuildDrawList();

}  // namespace rb
