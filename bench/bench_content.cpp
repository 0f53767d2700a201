// First load of one asset-bundle page: main bundle and manifest, the page, and one
// asset from it, with the page cache emptied before each round (target: at most 10 ms).
// Runs on the built content when it is there (ninja game_content) and on a made-up
// content folder of the same shape: a sky page of materials and a 5 MB sound page.
// Loading everything DidUdiv needs up to its main screen, from the mode's scene file to
// the frame that shows UI_Main (target: at most 150 ms): headless, and with the first
// main-screen frame drawn on a fresh offscreen GL display (pictures decoded and uploaded),
// cold or with llvmpipe's shader variants compiled beforehand.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <epoxy/gl.h>
#include <unistd.h>

#include "platform/app/app.h"
#include "platform/app/modules.h"
#include "platform/content/bundle_manifest.h"
#include "platform/content/bundle_writer.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/settings.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/render/gl_display.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/resources/ab_page_mgr.h"
#include "services/save/game_local_mgr.h"
#include "services/screens/ui_mgr.h"

namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// 16-bit mono PCM at 44.1 kHz, a soft saw so that it is no run of zeros.
std::vector<unsigned char> Wav(size_t samples) {
  std::vector<unsigned char> out;
  auto text = [&](const char* s) { out.insert(out.end(), s, s + 4); };
  auto bytes = [&](uint32_t v, int count) {
    for (int i = 0; i < count; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  const auto data = static_cast<uint32_t>(samples * 2);
  text("RIFF");
  bytes(36 + data, 4);
  text("WAVE");
  text("fmt ");
  bytes(16, 4), bytes(1, 2), bytes(1, 2), bytes(44100, 4), bytes(88200, 4), bytes(2, 2), bytes(16, 2);
  text("data");
  bytes(data, 4);
  for (size_t i = 0; i < samples; ++i) bytes(static_cast<uint16_t>((i * 37) % 4000 - 2000), 2);
  return out;
}

void WriteFile(const fs::path& file, const std::vector<unsigned char>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const std::string& MadeUpContent() {
  static const std::string root = [] {
    std::string pattern = (fs::temp_directory_path() / "rb-bench-content-XXXXXX").string();
    const std::string dir = ::mkdtemp(pattern.data());
    const fs::path pages = fs::path(dir) / "StreamingAssets";
    std::vector<rb::BundleEntry> skies, sounds;
    for (int i = 0; i < 7; ++i) {
      skies.push_back({"Sky_" + std::to_string(i) + ".mat.json",
                       Bytes(R"({"skyTop": "#2f7fe0", "skyHorizon": "#bfe4ff", "skyBottom": "#f2f8ff"})")});
    }
    for (int i = 0; i < 15; ++i)
      sounds.push_back({"Clip " + std::to_string(i) + ".wav", Wav(i == 0 ? 44100 * 30 : 44100 / 2)});
    WriteFile(pages / "skybox", rb::WriteBundleArchive(skies, "skybox"));
    WriteFile(pages / "audioclip", rb::WriteBundleArchive(sounds, "audioclip"));
    const std::string manifest = rb::AssetBundleManifest({{"skybox", {}}, {"audioclip", {}}}).ToJson();
    WriteFile(pages / "Android", rb::WriteBundleArchive({{"AssetBundleManifest.json", Bytes(manifest)}}, "Android"));
    return dir;
  }();
  return root;
}

template <class T>
void FirstLoad(benchmark::State& state, const std::string& root, const std::string& page, const std::string& asset) {
  if (!fs::exists(root + "/StreamingAssets/" + page)) {
    state.SkipWithError(("no page at " + root + "/StreamingAssets/" + page + " (ninja game_content)").c_str());
    return;
  }
  rb::log::SetStderrLevel(rb::LogLevel::Warning);
  rb::World::Get().Reset();
  rb::paths::SetContentRoot(root);
  ABPageMgr& mgr = *ABPageMgr::Instance();
  for (auto _ : state) {
    PageCache::ResetForTests();
    auto loaded = mgr.LoadABPageRes<T>(page, asset);
    if (!loaded) state.SkipWithError(("no asset " + asset).c_str());
    benchmark::DoNotOptimize(loaded);
    if constexpr (std::is_same_v<T, rb::GameObject>) rb::DestroyImmediate(loaded);
  }
  rb::World::Get().Reset();
}

void BM_FirstLoad_SkyPage(benchmark::State& state) {
  FirstLoad<rb::Material>(state, MadeUpContent(), "skybox", "Sky_0");
}
void BM_FirstLoad_SoundPage(benchmark::State& state) {
  FirstLoad<rb::AudioClip>(state, MadeUpContent(), "audioclip", "Clip 1");
}
void BM_FirstLoad_SoundPage_Music(benchmark::State& state) {
  FirstLoad<rb::AudioClip>(state, MadeUpContent(), "audioclip", "Clip 0");
}
void BM_FirstLoad_BuiltSkybox(benchmark::State& state) {
  FirstLoad<rb::Material>(state, RB_CONTENT_DIR, "skybox", "Sky_Day");
}
void BM_FirstLoad_BuiltAudioclip(benchmark::State& state) {
  FirstLoad<rb::AudioClip>(state, RB_CONTENT_DIR, "audioclip", "UI - click 08");
}
void BM_FirstLoad_BuiltMusic(benchmark::State& state) {
  FirstLoad<rb::AudioClip>(state, RB_CONTENT_DIR, "audioclip", "music iron ball ride");
}
void BM_FirstLoad_BuiltEffect(benchmark::State& state) {
  FirstLoad<rb::GameObject>(state, RB_CONTENT_DIR, "effect", "Effect_GameWin");
}

BENCHMARK(BM_FirstLoad_SkyPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLoad_SoundPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLoad_SoundPage_Music)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLoad_BuiltSkybox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLoad_BuiltAudioclip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLoad_BuiltMusic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLoad_BuiltEffect)->Unit(benchmark::kMillisecond);

// Everything a new process would start without: world, templates, pages, settings,
// save record, a new empty data folder.
void FreshStart(const std::string& data_dir) {
  rb::tween::KillAll();
  rb::World::Get().Reset();
  rb::ClearTemplates();
  PageCache::ResetForTests();
  rb::settings::Clear();
  rb::Input::Reset();
  GameLocalMgr::ResetForTests();
  rb::RenderSettings::setSkybox(nullptr);
  rb::prefs::Close();
  fs::remove_all(data_dir);
  fs::create_directories(data_dir);
  rb::paths::SetDataDir(data_dir);
}

// Runs frames of the DidUdiv scene until the main screen is open and the level root has
// started behind it (sky box, level chain, ball); false if that never happens.
bool LoadUpToMainScreen() {
  rb::LoadSceneFile("sceneMain_Sky", rb::World::Get().CreateScene("sceneMain_Sky"));
  for (int frame = 0; frame < 600; ++frame) {
    rb::World::Get().RunFrame(1.0f / 60);
    if (UIMgr::Instance() && UIMgr::Instance()->IsAvtiveUIctrl("UI_Main") && rb::RenderSettings::skybox()) return true;
  }
  return false;
}

enum class Draw { None, ColdDisplay, WarmedDisplay };

// One frame of a small unrelated scene (lit textured box, sky gradient with a picture, UI
// image and text), so that llvmpipe has compiled its shader variants before the measure:
// what is left of the first main-screen frame is the content's own cost.
void WarmUp(rb::render::GlDisplay& display) {
  auto* camera = rb::GameObject::Create("Camera3D");
  camera->setTag("MainCamera");
  camera->AddComponent<rb::Camera>()->clearFlags = rb::CameraClear::Skybox;
  auto sky = std::make_shared<rb::Material>();
  sky->skyTexture = "Skys/Sky_Storm";
  rb::RenderSettings::setSkybox(sky);
  auto* box = rb::GameObject::Create("Box");
  box->transform().setPosition({0, 0, 5});
  auto* r = box->AddComponent<rb::MeshRenderer>();
  r->primitive = "Box";
  r->material.texture = "Tessel/Balls_Tessel/Textures/Ball_Moon";
  auto* canvas = rb::GameObject::Create("Canvas");
  canvas->AddComponent<rb::Canvas>();
  auto* widget = rb::GameObject::Create("Widget", &canvas->transform());
  widget->AddComponent<rb::RectTransform>()->sizeDelta = {300, 90};
  widget->AddComponent<rb::Text>()->text = "Tessel";
  auto* picture = rb::GameObject::Create("Picture", &canvas->transform());
  picture->AddComponent<rb::RectTransform>()->sizeDelta = {300, 90};
  picture->AddComponent<rb::Image>();
  display.Draw();
  glFinish();
  rb::World::Get().Reset();
  rb::RenderSettings::setSkybox(nullptr);
}

void ToMainScreen(benchmark::State& state, Draw draw) {
  if (!fs::exists(fs::path(RB_CONTENT_DIR) / "Scenes/sceneMain_Sky.json"))
    return state.SkipWithError("no built content (ninja game_content)");
  rb::log::SetStderrLevel(rb::LogLevel::Warning);
  rb::paths::SetContentRoot(RB_CONTENT_DIR);
  rb::app::InstallModules();
  rb::AppOptions options;
  options.headless = true;
  rb::App::SetOptions(options);
  const std::string data_dir = (fs::temp_directory_path() / ("rb-bench-main-" + std::to_string(::getpid()))).string();
  for (auto _ : state) {
    state.PauseTiming();
    FreshStart(data_dir);
    std::string error;
    std::unique_ptr<rb::render::GlDisplay> display;
    if (draw != Draw::None) {
      display = rb::render::GlDisplay::Open(rb::render::GlDisplay::Kind::Offscreen, 540, 960, error);
      if (!display) return state.SkipWithError(("no offscreen GL context: " + error).c_str());
      if (draw == Draw::WarmedDisplay) WarmUp(*display);
    }
    state.ResumeTiming();
    if (!LoadUpToMainScreen()) return state.SkipWithError("UI_Main never opened");
    if (display) {
      display->Draw();
      glFinish();
    }
    state.PauseTiming();
    display.reset();
    state.ResumeTiming();
  }
  FreshStart(data_dir);
  rb::App::SetOptions({});
  fs::remove_all(data_dir);
}

void BM_DidUdivToMainScreen_Headless(benchmark::State& state) { ToMainScreen(state, Draw::None); }
void BM_DidUdivToMainScreen_FirstFrameDrawn(benchmark::State& state) { ToMainScreen(state, Draw::ColdDisplay); }
void BM_DidUdivToMainScreen_FirstFrameDrawnShadersWarm(benchmark::State& state) { ToMainScreen(state, Draw::WarmedDisplay); }
BENCHMARK(BM_DidUdivToMainScreen_Headless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_DidUdivToMainScreen_FirstFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_DidUdivToMainScreen_FirstFrameDrawnShadersWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
