#include "platform/render/sky_renderer.h"

#include "platform/render/camera.h"
#include "platform/render/shader_sources.h"
#include "platform/render/sky_bake.h"

namespace rb::render {

SkyRenderer::SkyRenderer() : program_(shaders::kSkyVertex, shaders::kSkyFragment, "sky") {
  glGenVertexArrays(1, &vao_);
  // Filters across the faces' edges, so that no seam shows where two faces meet.
  glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
}

SkyRenderer::~SkyRenderer() { glDeleteVertexArrays(1, &vao_); }

void SkyRenderer::Draw(const Camera& camera, float aspect, const Material& sky, TextureCache& textures) {
  Mat4 view = camera.ViewMatrix();
  view[3] = Vec4(0, 0, 0, 1);  // directions only: the sky is infinitely far
  const GpuTexture* cube = sky.skyFaces.size() == 6 ? textures.Cube(sky.skyFaces) : nullptr;
  if (!cube) cube = &textures.BakedSky({sky.skyTop, sky.skyHorizon, sky.skyBottom}, sky.skyTexture);
  program_.Use();
  program_.Set("uInverseViewProj", glm::inverse(camera.ProjectionMatrix(aspect) * view));
  program_.Set("uCube", 2);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube->id);
  // The triangle lies on the far plane: drawn after the opaque surfaces, it passes only
  // where none was drawn. It faces either way.
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace rb::render
