// Renderer cost at the game's portrait size, 540 x 960, on the offscreen display: a
// track of about 2,000 triangles with a ball, a shadowing sun and a gradient sky under
// 30 widgets (images, fills, texts). Targets: at most 2 ms of CPU per frame for the
// renderer, at most 100 ms for one headless screenshot. The sky pass alone, gradient
// against gradient plus picture layer, shows what the sky pictures cost; baking one into
// its cube map is a one-off cost when it first shows.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/content/resources.h"
#include "platform/core/paths.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/gl_display.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/picture_file.h"
#include "platform/render/render_settings.h"
#include "platform/render/sky_bake.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using namespace rb;

constexpr int kWidth = 540, kHeight = 960;

render::GlDisplay* Display() {
  static std::string error;
  static auto display = render::GlDisplay::Open(render::GlDisplay::Kind::Offscreen, kWidth, kHeight, error);
  return display.get();
}

MeshRenderer* Shape(const char* primitive, const Vec3& position, const mesh::PrimitiveParams& p, const Color& c) {
  auto* go = GameObject::Create(primitive);
  go->transform().setPosition(position);
  auto* r = go->AddComponent<MeshRenderer>();
  r->primitive = primitive;
  r->params = p;
  r->material.color = c;
  return r;
}

// The scene; returns its triangle count.
size_t BuildScene() {
  World::Get().Reset();
  Input::SetScreenSize({kWidth, kHeight});
  RenderSettings::setSkybox(std::make_shared<Material>());
  auto* sun = GameObject::Create("Sun");
  sun->transform().setEulerAngles({50, -30, 0});
  sun->AddComponent<Light>();
  auto* camera = GameObject::Create("Camera3D");
  camera->setTag("MainCamera");
  camera->transform().setPosition({0, 3, -6});
  camera->transform().setEulerAngles({15, 0, 0});
  camera->AddComponent<Camera>();

  size_t triangles = 0;
  mesh::PrimitiveParams tile;
  tile.size = {4, 0.3f, 2};
  for (int i = 0; i < 100; ++i) {
    // Tiles of different sizes, so that they do not all share one mesh.
    tile.size.x = 4 + 0.01f * static_cast<float>(i);
    triangles += Shape("Box", {0, -0.15f, 2.0f * i}, tile, {0.3f, 0.55f, 0.95f, 1})->mesh()->triangleCount();
  }
  mesh::PrimitiveParams pipe;
  pipe.radius = 1.5f;
  pipe.length = 6;
  pipe.thickness = 0.2f;
  for (int i = 0; i < 6; ++i) {
    triangles += Shape("HalfPipe", {0, 1.5f, 30.0f + 7 * i}, pipe, {0.4f, 0.9f, 0.5f, 1})->mesh()->triangleCount();
  }
  mesh::PrimitiveParams ball;
  ball.radius = 0.5f;
  triangles += Shape("Sphere", {0, 0.5f, 0}, ball, {1, 0.5f, 0.1f, 1})->mesh()->triangleCount();

  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 30; ++i) {
    auto* go = GameObject::Create("Widget", &canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = {300, 90};
    rt->setAnchoredPosition({200.0f + 340 * static_cast<float>(i % 3), 150.0f + 170 * static_cast<float>(i / 3)});
    if (i % 3 == 2) {
      auto* text = go->AddComponent<Text>();
      text->text = "金币 " + std::to_string(1000 + i);
      text->fontSize = 48;
      text->alignment = TextAnchor::MiddleCenter;
    } else {
      auto* image = go->AddComponent<Image>();
      image->color = {1, 1, 1, 0.8f};
      if (i % 3 == 1) {
        image->fillMethod = FillMethod::Radial360;
        image->setFillAmount(0.6f);
      }
    }
  }
  return triangles;
}

// CPU time of the renderer's frame: what the game loop waits for before it goes on.
void BM_RenderFrameCpu(benchmark::State& state) {
  if (!Display()) return state.SkipWithError("no offscreen GL context");
  state.counters["triangles"] = static_cast<double>(BuildScene());
  Display()->Draw();  // glyphs, meshes and programs are ready from here on
  glFinish();
  for (auto _ : state) {
    Display()->Draw();
    state.PauseTiming();
    glFinish();  // keep llvmpipe's queued work out of the next measurement
    state.ResumeTiming();
  }
  World::Get().Reset();
}
BENCHMARK(BM_RenderFrameCpu)->Unit(benchmark::kMillisecond);

// The same frame including llvmpipe's software rasterisation (the headless machines).
void BM_RenderFrameFinished(benchmark::State& state) {
  if (!Display()) return state.SkipWithError("no offscreen GL context");
  BuildScene();
  Display()->Draw();
  glFinish();
  for (auto _ : state) {
    Display()->Draw();
    glFinish();
  }
  World::Get().Reset();
}
BENCHMARK(BM_RenderFrameFinished)->Unit(benchmark::kMillisecond)->UseRealTime();

// One headless screenshot: draw, read back, encode and write the PNG.
void BM_HeadlessScreenshot(benchmark::State& state) {
  if (!Display()) return state.SkipWithError("no offscreen GL context");
  BuildScene();
  Display()->Draw();
  const std::string file = (std::filesystem::temp_directory_path() / "rb_bench_render.png").string();
  for (auto _ : state) {
    Display()->Draw();
    benchmark::DoNotOptimize(Display()->Screenshot(file));
  }
  std::filesystem::remove(file);
  World::Get().Reset();
}
BENCHMARK(BM_HeadlessScreenshot)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame of nothing but the sky (one full-screen pass), rasterised to the end.
void SkyFrame(benchmark::State& state, std::shared_ptr<Material> sky) {
  if (!Display()) return state.SkipWithError("no offscreen GL context");
  World::Get().Reset();
  Input::SetScreenSize({kWidth, kHeight});
  RenderSettings::setSkybox(std::move(sky));
  auto* camera = GameObject::Create("Camera3D");
  camera->setTag("MainCamera");
  camera->transform().setEulerAngles({-10, 30, 0});
  camera->AddComponent<Camera>();
  Display()->Draw();
  glFinish();
  for (auto _ : state) {
    Display()->Draw();
    glFinish();
  }
  World::Get().Reset();
}

void BM_SkyFrame_Gradient(benchmark::State& state) { SkyFrame(state, std::make_shared<Material>()); }
BENCHMARK(BM_SkyFrame_Gradient)->Unit(benchmark::kMillisecond)->UseRealTime();

// The built content's starry night (ninja game_content): gradient plus picture.
void BM_SkyFrame_Picture(benchmark::State& state) {
  paths::SetContentRoot(RB_CONTENT_DIR);
  auto sky = std::make_shared<Material>();
  sky->skyTexture = "Skys/Sky_Night";
  if (!resources::FindFile(sky->skyTexture, {".png"})) return state.SkipWithError("no Skys/Sky_Night.png (ninja game_content)");
  SkyFrame(state, std::move(sky));
}
BENCHMARK(BM_SkyFrame_Picture)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baking that sky into its cube map, once when the sky first shows.
void BM_BakeSky(benchmark::State& state) {
  paths::SetContentRoot(RB_CONTENT_DIR);
  auto picture = render::ReadPicture("Skys/Sky_Night");
  if (!picture) return state.SkipWithError("no Skys/Sky_Night.png (ninja game_content)");
  const Material sky;
  for (auto _ : state) {
    benchmark::DoNotOptimize(render::BakeSkyFaces({sky.skyTop, sky.skyHorizon, sky.skyBottom}, &*picture, 256));
  }
}
BENCHMARK(BM_BakeSky)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
