// The 3D part of a frame, seen by one camera: shadow pass, opaque surfaces near to far
// (round primitives in less detail the smaller they show), the sky where they left the
// screen uncovered, transparent surfaces back to front, particles.
#pragma once

#include <vector>

#include "platform/render/detail_levels.h"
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
    float depth;    // distance along the view, for sorting
    bool visible;   // inside the camera's view; the others may still cast shadows
  };
  // `pixelsAtOneMetre`: screen pixels per metre at one metre in front of the camera.
  void Collect(const Mat4& view, const Mat4& viewProjection, float pixelsAtOneMetre);
  void ShadowPass(const Mat4& lightViewProjection);
  void Surfaces(const std::vector<Draw>& draws);
  // The lit program with this frame's camera and light (again after the sky's program).
  void UseLit(const Light* light, const Mat4& viewProjection, const Mat4& lightViewProjection);

  TextureCache& textures_;
  GlProgram lit_, depth_;
  ShadowMap shadow_;
  SkyRenderer sky_;
  ParticleRenderer particles_;
  DetailMeshes details_;
  GpuMeshCache meshes_;
  std::vector<Draw> opaque_, transparent_;
  bool shadowsOn_ = false;  // this frame has a shadow map
};

}  // namespace rb::render
