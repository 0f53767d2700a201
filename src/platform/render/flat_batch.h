// Unlit coloured, textured triangles streamed to GL each draw: the UI and the particles.
#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "platform/core/math.h"

namespace rb::render {

struct FlatVertex {
  Vec3 position;
  Vec2 uv;
  Color color;
};

class FlatBatch {
 public:
  FlatBatch();
  ~FlatBatch();
  FlatBatch(const FlatBatch&) = delete;
  FlatBatch& operator=(const FlatBatch&) = delete;

  // Draws the triangles (three vertices each) with the texture on unit 0; the flat
  // program must be in use.
  void Draw(const std::vector<FlatVertex>& triangles, GLuint texture);

 private:
  GLuint vao_ = 0, vbo_ = 0;
};

}  // namespace rb::render
