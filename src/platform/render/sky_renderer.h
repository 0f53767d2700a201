// Draws the sky material behind everything: the six faces, or the vertical gradient with
// its picture layer.
#pragma once

#include "platform/render/gl_program.h"
#include "platform/render/material.h"
#include "platform/render/texture_cache.h"

namespace rb {
class Camera;
}

namespace rb::render {

class SkyRenderer {
 public:
  SkyRenderer();
  ~SkyRenderer();
  SkyRenderer(const SkyRenderer&) = delete;
  SkyRenderer& operator=(const SkyRenderer&) = delete;

  void Draw(const Camera& camera, float aspect, const Material& sky, TextureCache& textures);

 private:
  GlProgram program_;
  GLuint vao_ = 0;  // core profile draws need one, even without attributes
};

}  // namespace rb::render
