// The directional light's depth picture: an orthographic view along the light over a
// square of the light's shadow distance around the point the camera looks at.
#pragma once

#include <epoxy/gl.h>

#include "platform/core/math.h"

namespace rb::render {

class ShadowMap {
 public:
  // With the light's default 30 m, a texel is 3.9 cm. On software GL the pass costs by
  // its texels: 768 squared is 56% of 1024 squared at the same sharpness over 30 m.
  static constexpr int kSize = 768;
  ShadowMap();
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // The light's view-projection for a light travelling along `direction`, covering
  // `distance` metres around `centre`; snapped to whole texels so that shadows do not
  // shimmer while the camera moves.
  static Mat4 LightViewProjection(const Vec3& direction, const Vec3& centre, float distance);

  // Binds the depth target (cleared) for the shadow pass.
  void BeginPass();
  GLuint texture() const { return depth_; }

 private:
  GLuint framebuffer_ = 0, depth_ = 0;
};

}  // namespace rb::render
