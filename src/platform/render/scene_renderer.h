// The 3D part of a frame, seen by one camera: shadow pass, sky, opaque surfaces,
// transparent surfaces back to front, particles.
#pragma once

#include <vector>

#include "platform/render/gl_program.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/shadow_map.h"
#include "platform/render/sky_renderer.h"
#include "platform/render/texture_cache.h"

namespace rb {
class Camera;
class Light;
class MeshRenderer;
}  // namespace rb

namespace rb::render {

class FrameTarget;

class SceneRenderer {
 public:
  SceneRenderer(GlProgram& flat, TextureCache& textures);
  // Draws into the target (bound at its size).
  void Render(const Camera& camera, FrameTarget& target);

 private:
  struct Draw {
    const MeshRenderer* renderer;
    const GpuMesh* mesh;
    Mat4 model;
    Sphere bounds;  // in the world
    float depth;    // distance along the view, for sorting transparent surfaces
    bool visible;   // inside the camera's view; the others may still cast shadows
  };
  void Collect(const Mat4& view, const Mat4& viewProjection);
  void ShadowPass(const Mat4& lightViewProjection);
  void Surfaces(const std::vector<Draw>& draws);

  TextureCache& textures_;
  GlProgram lit_, depth_;
  ShadowMap shadow_;
  SkyRenderer sky_;
  ParticleRenderer particles_;
  GpuMeshCache meshes_;
  std::vector<Draw> opaque_, transparent_;
  bool shadowsOn_ = false;  // this frame has a shadow map
};

}  // namespace rb::render
