#include "platform/render/shadow_map.h"

#include <cmath>

namespace rb::render {

ShadowMap::ShadowMap() {
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  // 16 bits over the light's depth range (1.5 times the distance either way, 90 m by
  // default) step 1.4 mm, far finer than the bias; half the bytes of 24 to clear and fill.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Beyond the covered square nothing is in shadow: the border is the farthest depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float farthest[4] = {1, 1, 1, 1};
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farthest);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &depth_);
}

Mat4 ShadowMap::LightViewProjection(const Vec3& direction, const Vec3& centre, float distance) {
  const Vec3 d = math::SafeNormalize(direction);
  const Vec3 up = std::abs(d.y) > 0.99f ? math::kForward : math::kUp;
  const float half = distance / 2;
  // Depth range: the covered square's diagonal either side of the centre, so casters
  // just outside it still throw their shadow in.
  const float reach = distance * 1.5f;
  Mat4 turn = glm::lookAt(Vec3(0), d, up);
  Vec3 c = Vec3(turn * Vec4(centre, 1));
  const float texel = distance / static_cast<float>(kSize);
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  Mat4 projection = glm::ortho(c.x - half, c.x + half, c.y - half, c.y + half, -c.z - reach, -c.z + reach);
  return projection * turn;
}

void ShadowMap::BeginPass() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, kSize, kSize);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace rb::render
