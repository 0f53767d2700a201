/*
 * Turns each live particle into two triangles spanned by the camera's right and up axes and draws
 * them effect by effect, blended over the scene.
 */
#include "platform/render/particle_renderer.h"

#include "platform/render/camera.h"
#include "platform/render/component_list.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"

namespace rb::render {

void ParticleRenderer::Draw(const Camera& camera, const Mat4& viewProjection) {
  const Vec3 right = camera.transform().right(), up = camera.transform().up();
  bool started = false;
  for (ParticleSystem* effect : ComponentList<ParticleSystem>::Active()) {
    if (effect->particles().empty()) continue;
    // GL state is touched once, and not at all when no effect has particles.
    if (!started) {
      started = true;
      flat_.Use();
      flat_.Set("uMatrix", viewProjection);
      flat_.Set("uTexture", 0);
      glEnable(GL_DEPTH_TEST);
      // Particles are still hidden by nearer surfaces, but their transparent corners must not hide
      // what is drawn behind them later.
      glDepthMask(GL_FALSE);
      glDisable(GL_CULL_FACE);
      glEnable(GL_BLEND);
    }
    const GpuTexture* picture = effect->texture.empty() ? nullptr : textures_.Get(effect->texture, TextureUse::Interface);
    const Vec3 r = right * (effect->size / 2), u = up * (effect->size / 2);
    vertices_.clear();
    for (const Particle& p : effect->particles()) {
      Color c = effect->ColorOf(p);
      FlatVertex a{p.position - r - u, {0, 0}, c}, b{p.position - r + u, {0, 1}, c};
      FlatVertex d{p.position + r + u, {1, 1}, c}, e{p.position + r - u, {1, 0}, c};
      vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
    }
    batch_.Draw(vertices_, picture ? picture->id : textures_.Dot().id);
  }
  // Depth clears obey this mask too, so it has to be back on.
  if (started) glDepthMask(GL_TRUE);
}

}  // namespace rb::render
