// First load of one asset-bundle page: main bundle and manifest, the page, and one
// asset from it, with the page cache emptied before each round (target: at most 10 ms).
// Runs on the built content when it is there (ninja game_content) and on a made-up
// content folder of the same shape: a sky page of materials and a 5 MB sound page.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/content/bundle_manifest.h"
#include "platform/content/bundle_writer.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/scene/world.h"
#include "services/resources/ab_page_mgr.h"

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

}  // namespace

BENCHMARK_MAIN();
