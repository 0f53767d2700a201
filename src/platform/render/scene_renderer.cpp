#include "platform/render/scene_renderer.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/component_list.h"
#include "platform/render/frame_target.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/shader_sources.h"
#include "platform/scene/game_object.h"

namespace rb::render {
namespace {

// How far ahead of the camera the shadowed square is centred, as a share of its size:
// the chase camera looks down at the ball a few metres ahead.
constexpr float kShadowLookAhead = 0.4f;

Vec3 Rgb(const Color& c, float scale = 1) { return Vec3(c.r, c.g, c.b) * scale; }

}  // namespace

const Material& SceneRenderer::Draw::look() const { return material ? *material : renderer->material; }

void SceneRenderer::Draw::DrawMesh() const { part ? mesh->Draw(*part) : mesh->Draw(); }

SceneRenderer::SceneRenderer(GlProgram& flat, TextureCache& textures)
    : textures_(textures),
      depth_(shaders::kDepthVertex, shaders::kDepthFragment, "shadow depth"),
      particles_(flat, textures) {}

void SceneRenderer::Collect(const Mat4& view, const Mat4& viewProjection, float pixelsAtOneMetre,
                            const Frustum* light) {
  opaque_.clear();
  transparent_.clear();
  const Frustum frustum(viewProjection);
  batches_.BeginFrame();
  moving_.BeginFrame();
  for (MeshRenderer* r : ComponentList<MeshRenderer>::Active()) {
    auto data = r->mesh();
    if (!data || data->triangles.empty()) continue;
    Mat4 model = r->transform().localToWorldMatrix();
    // A material list is drawn sub-mesh by sub-mesh, never batched.
    const bool parts = !r->materials.empty() || data->subMeshCount() > 1;
    const bool opaque = !r->material.transparent;
    const bool batchable = !parts && opaque && !HasDetailLevels(r->primitive, r->params.segments);
    if (batchable && batches_.Offer(*r, data, model)) continue;
    const GpuMesh* mesh = &meshes_.Get(data);
    Sphere bounds = Transformed(mesh->bounds(), model);
    float depth = -(view * Vec4(bounds.centre, 1)).z;
    bool visible = frustum.Touches(bounds);
    if (parts) {
      AddParts(r, *data, mesh, model, bounds, depth, visible, light && light->Touches(bounds));
      continue;
    }
    if (!opaque && !visible) continue;  // transparent surfaces cast no shadow
    const float pixelRadius = depth > bounds.radius ? bounds.radius * pixelsAtOneMetre / depth : 0;
    auto shown = data;
    if (int segments = DetailSegments(r->primitive, r->params.segments, pixelRadius)) {
      shown = details_.Get(*r, data, segments);
      mesh = &meshes_.Get(shown);
    }
    const bool inLight = light && light->Touches(bounds);
    // Small moving shapes go into this frame's batch of their look, if they show at all.
    if (opaque && (visible || (inLight && r->castShadows)) && moving_.Offer(*r, shown, model)) continue;
    (opaque ? opaque_ : transparent_)
        .push_back({r, mesh, model, bounds, depth, visible, inLight, nullptr, std::nullopt});
  }
  AddBatches(view, frustum, light);
}

void SceneRenderer::AddParts(const MeshRenderer* r, const mesh::MeshData& data, const GpuMesh* mesh, const Mat4& model,
                             const Sphere& bounds, float depth, bool visible, bool inLight) {
  for (size_t i = 0; i < data.subMeshCount(); ++i) {
    const Material& m = r->MaterialOf(i);
    if (m.transparent && !visible) continue;
    (m.transparent ? transparent_ : opaque_)
        .push_back({r, mesh, model, bounds, depth, visible, inLight, &m, data.subMesh(i)});
  }
}

void SceneRenderer::AddBatches(const Mat4& view, const Frustum& frustum, const Frustum* light) {
  auto add = [&](const MeshRenderer* look, const GpuMesh* mesh) {
    const Sphere& bounds = mesh->bounds();  // batches are in world space
    const float depth = -(view * Vec4(bounds.centre, 1)).z;
    const bool inLight = light && light->Touches(bounds);
    opaque_.push_back({look, mesh, Mat4(1.0f), bounds, depth, frustum.Touches(bounds), inLight, nullptr, std::nullopt});
  };
  for (const StaticBatches::Batch* batch : batches_.EndFrame()) add(batch->look, &meshes_.Get(batch->mesh));
  auto moving = moving_.EndFrame();
  std::erase_if(movingMeshes_, [&](const auto& entry) {
    return std::none_of(moving.begin(), moving.end(), [&](const auto& m) { return *m.first == entry.first; });
  });
  for (const auto& [look, batch] : moving) {
    auto& mesh = movingMeshes_[*look];
    if (!mesh) mesh = std::make_unique<GpuMesh>(batch->mesh);
    else if (batch->changed) mesh->Replace(batch->mesh);
    add(batch->look, mesh.get());
  }
}

void SceneRenderer::ShadowPass(const Mat4& lightViewProjection) {
  shadow_.BeginPass();
  depth_.Use();
  depth_.Set("uLightViewProj", lightViewProjection);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // Pushes the stored depth back a little against self-shadowing stripes.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2, 4);
  for (const Draw& d : opaque_) {
    if (!d.renderer->castShadows || !d.inLight) continue;
    // Faces turned away from the light are hidden behind the ones facing it (or, on a
    // one-sided surface, not there), so only these are drawn, as in the camera's view.
    // The light's view is not mirrored like the camera's, so the winding is the other way.
    if (d.look().twoSided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    glFrontFace(glm::determinant(glm::mat3(d.model)) < 0 ? GL_CW : GL_CCW);
    depth_.Set("uModel", d.model);
    d.DrawMesh();
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::Surfaces(const std::vector<Draw>& draws) {
  for (const Draw& d : draws) {
    if (!d.visible) continue;
    const Material& m = d.look();
    const GpuTexture* picture = m.texture.empty() ? nullptr : textures_.Get(m.texture, TextureUse::Surface);
    const unsigned features = (picture ? kLitTextured : 0u) | (m.twoSided ? kLitTwoSided : 0u) |
                              (shadowsOn_ && d.renderer->receiveShadows && d.inLight ? kLitShadowed : 0u);
    GlProgram& lit = lit_.Get(features);
    if (&lit != inUse_) UseLit(lit);
    lit.Set("uModel", d.model);
    lit.Set("uNormalMatrix", glm::transpose(glm::inverse(d.model)));
    lit.Set("uColor", m.color);
    lit.Set("uEmission", Rgb(m.emission));
    if (m.twoSided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    // A mirroring scale turns the winding around; so does our left-handed view (CW).
    glFrontFace(glm::determinant(glm::mat3(d.model)) < 0 ? GL_CCW : GL_CW);
    if (picture) glBindTexture(GL_TEXTURE_2D, picture->id);
    d.DrawMesh();
  }
}

void SceneRenderer::Render(const Camera& camera, FrameTarget& target, int width, int height) {
  const Vec2 size(width, height);
  const float aspect = size.y > 0 ? size.x / size.y : 1.0f;
  const Mat4 view = camera.ViewMatrix();
  const Mat4 projection = camera.ProjectionMatrix(aspect);
  const Mat4 viewProjection = projection * view;
  const Light* light = Light::main();
  Mat4 lightViewProjection(1.0f);
  const bool lightCastsShadows = light && light->shadows && light->shadowStrength > 0;
  if (lightCastsShadows) {
    const Transform& eye = camera.transform();
    Vec3 centre = eye.position() + eye.forward() * (light->shadowDistance * kShadowLookAhead);
    lightViewProjection = ShadowMap::LightViewProjection(light->transform().forward(), centre, light->shadowDistance);
  }
  const Frustum lightFrustum(lightViewProjection);
  Collect(view, viewProjection, projection[1][1] * size.y / 2, lightCastsShadows ? &lightFrustum : nullptr);
  shadowsOn_ = lightCastsShadows && !opaque_.empty();
  if (shadowsOn_) ShadowPass(lightViewProjection);
  target.Bind(width, height);

  // Under a sky every pixel the surfaces leave is the sky's, so only the depth is
  // cleared: on software GL a clear costs like a full-screen pass.
  auto sky = RenderSettings::skybox();
  const bool drawSky = camera.clearFlags == CameraClear::Skybox && sky;
  const Color& bg = camera.backgroundColor;
  glClearColor(bg.r, bg.g, bg.b, 1);
  glDepthMask(GL_TRUE);
  glClear(drawSky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  lighting_.viewProjection = viewProjection;
  lighting_.lightViewProjection = lightViewProjection;
  lighting_.lightDirection = light ? light->transform().forward() : math::kForward;
  lighting_.lightColor = light ? Rgb(light->color, light->intensity) : Vec3(0);
  lighting_.ambient = Rgb(RenderSettings::ambientLight());
  lighting_.shadowStrength = shadowsOn_ ? light->shadowStrength : 0.0f;
  inUse_ = nullptr;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadow_.texture());
  // A surface's picture loads on first use and binds to the active unit: that must be
  // the surfaces' own, not the shadow map's.
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  // Nearest first (by the near side of the bounds, so that the big track pieces under
  // the camera come first): the depth test then turns hidden pixels away unshaded.
  std::sort(opaque_.begin(), opaque_.end(),
            [](const Draw& a, const Draw& b) { return a.depth - a.bounds.radius < b.depth - b.bounds.radius; });
  Surfaces(opaque_);
  // After the opaque surfaces, at the far plane: it shades only the pixels they left.
  if (drawSky) {
    sky_.Draw(camera, aspect, *sky, textures_);
    inUse_ = nullptr;
  }

  std::sort(transparent_.begin(), transparent_.end(), [](const Draw& a, const Draw& b) { return a.depth > b.depth; });
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  Surfaces(transparent_);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);

  particles_.Draw(camera, viewProjection);
  details_.Sweep();
  meshes_.Sweep();
}

void SceneRenderer::UseLit(GlProgram& program) {
  program.Use();
  program.Set("uViewProj", lighting_.viewProjection);
  program.Set("uLightViewProj", lighting_.lightViewProjection);
  program.Set("uLightDirection", lighting_.lightDirection);
  program.Set("uLightColor", lighting_.lightColor);
  program.Set("uAmbient", lighting_.ambient);
  program.Set("uShadowStrength", lighting_.shadowStrength);
  program.Set("uTexture", 0);
  program.Set("uShadowMap", 1);
  inUse_ = &program;
}

}  // namespace rb::render
