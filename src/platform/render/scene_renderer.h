// The 3D part of a frame, seen by one camera: shadow pass, opaque surfaces near to far
// (round primitives in less detail the smaller they show; shapes standing still, and
// small moving ones, merged into batches by look), the sky where they left the screen
// uncovered, transparent surfaces back to front, particles.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/detail_levels.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/lit_programs.h"
#include "platform/render/material.h"
#include "platform/render/moving_batches.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/shadow_map.h"
#include "platform/render/sky_renderer.h"
#include "platform/render/static_batches.h"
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
  // Draws into the target at this size; binds it after the shadow pass, so that the
  // window's last frame can still be drawing while that pass is handed over.
  void Render(const Camera& camera, FrameTarget& target, int width, int height);

 private:
  struct Draw {
    const MeshRenderer* renderer;
    const GpuMesh* mesh;
    Mat4 model;
    Sphere bounds;  // in the world
    float depth;    // distance along the view, for sorting
    bool visible;   // inside the camera's view; the others may still cast shadows
    // Touches the shadow map's view. Whatever lies wholly outside it is lit (the map's
    // border and far plane say so), so it casts nothing there and needs no lookup.
    bool inLight;
    // One sub-mesh of a renderer with a material list: its material and run of the
    // index list. Null and nothing: the renderer's material and the whole mesh.
    const Material* material = nullptr;
    std::optional<mesh::SubMesh> part;
    const Material& look() const;
    void DrawMesh() const;
  };
  // `pixelsAtOneMetre`: screen pixels per metre at one metre in front of the camera;
  // `light`: the shadow map's view, null without shadows.
  void Collect(const Mat4& view, const Mat4& viewProjection, float pixelsAtOneMetre, const Frustum* light);
  // A renderer with a material list: a draw per sub-mesh, opaque or not by its material.
  void AddParts(const MeshRenderer* r, const mesh::MeshData& data, const GpuMesh* mesh, const Mat4& model,
                const Sphere& bounds, float depth, bool visible, bool inLight);
  // The frame's static and moving batches, as opaque draws (their buffers made or filled).
  void AddBatches(const Mat4& view, const Frustum& frustum, const Frustum* light);
  // Draws the opaque surfaces that cast shadows and touch the light's view.
  void ShadowPass(const Mat4& lightViewProjection);
  void Surfaces(const std::vector<Draw>& draws);
  // Switches to a lit program, giving it this frame's camera and light.
  void UseLit(GlProgram& program);

  // The camera and light of the frame, the same for every lit program.
  struct FrameLighting {
    Mat4 viewProjection{1}, lightViewProjection{1};
    Vec3 lightDirection{0, 0, 1}, lightColor{0}, ambient{0};
    float shadowStrength = 0;
  };

  TextureCache& textures_;
  LitPrograms lit_;
  GlProgram depth_;
  ShadowMap shadow_;
  SkyRenderer sky_;
  ParticleRenderer particles_;
  DetailMeshes details_;
  StaticBatches batches_;
  MovingBatches moving_;
  std::map<BatchLook, std::unique_ptr<GpuMesh>> movingMeshes_;  // the moving batches' buffers
  GpuMeshCache meshes_;
  std::vector<Draw> opaque_, transparent_;
  bool shadowsOn_ = false;  // this frame has a shadow map
  FrameLighting lighting_;
  GlProgram* inUse_ = nullptr;  // the lit program in use, null after another one
};

}  // namespace rb::render
