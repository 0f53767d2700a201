#include "platform/render/sky_renderer.h"

#include "platform/render/camera.h"
#include "platform/render/shader_sources.h"

namespace rb::render {

SkyRenderer::SkyRenderer() : program_(shaders::kSkyVertex, shaders::kSkyFragment, "sky") {
  glGenVertexArrays(1, &vao_);
}

SkyRenderer::~SkyRenderer() { glDeleteVertexArrays(1, &vao_); }

void SkyRenderer::Draw(const Camera& camera, float aspect, const Material& sky, TextureCache& textures) {
  Mat4 view = camera.ViewMatrix();
  view[3] = Vec4(0, 0, 0, 1);  // directions only: the sky is infinitely far
  const GpuTexture* cube = sky.skyFaces.size() == 6 ? textures.Cube(sky.skyFaces) : nullptr;
  const GpuTexture* picture = !cube && !sky.skyTexture.empty() ? textures.Get(sky.skyTexture, TextureUse::Sky) : nullptr;
  program_.Use();
  program_.Set("uInverseViewProj", glm::inverse(camera.ProjectionMatrix(aspect) * view));
  program_.Set("uFaces", cube ? 1 : 0);
  program_.Set("uTop", sky.skyTop);
  program_.Set("uHorizon", sky.skyHorizon);
  program_.Set("uBottom", sky.skyBottom);
  program_.Set("uCube", 2);
  program_.Set("uLayer", picture ? 1 : 0);
  program_.Set("uPicture", 3);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube ? cube->id : 0);
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_2D, picture ? picture->id : 0);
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
