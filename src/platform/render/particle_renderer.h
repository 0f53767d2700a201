// Draws the live particles of every active effect as squares facing the camera.
#pragma once

#include <vector>

#include "platform/render/flat_batch.h"
#include "platform/render/gl_program.h"
#include "platform/render/texture_cache.h"

namespace rb {
class Camera;
}

namespace rb::render {

class ParticleRenderer {
 public:
  // The flat program is shared with the UI.
  ParticleRenderer(GlProgram& flat, TextureCache& textures) : flat_(flat), textures_(textures) {}
  void Draw(const Camera& camera, const Mat4& viewProjection);

 private:
  GlProgram& flat_;
  TextureCache& textures_;
  FlatBatch batch_;
  std::vector<FlatVertex> vertices_;
};

}  // namespace rb::render
