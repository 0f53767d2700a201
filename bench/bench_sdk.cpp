// What the publishing SDK adds to the launcher's first frame: the launcher scene
// loaded and its first frame run, with adverts on (the SDK starts in that frame) and
// off. Templates are cleared before every run, so both pay their first loads; the
// difference of the two figures is the SDK's start-up cost.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/my_gamemanager.h"
#include "platform/app/app.h"
#include "platform/app/modules.h"
#include "platform/core/paths.h"
#include "platform/core/settings.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"
#include "sdk/core/nx_utils.h"
#include "sdk/timer/nx_timer.h"
#include "services/common/common_tessel.h"
#include "services/save/game_local_mgr.h"

namespace {

// A throw-away store for the run: the launcher reads all three records.
class BenchData {
 public:
  BenchData() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rb-bench-sdk-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    rb::prefs::Close();
    rb::paths::SetDataDir(dir_);
  }
  ~BenchData() {
    rb::prefs::Close();
    std::filesystem::remove_all(dir_);
  }

 private:
  std::string dir_;
};

void StartOver(bool adverts) {
  rb::World::Get().Reset();
  rb::ClearTemplates();
  NxUtils::ResetForTests();
  NxTimer::Reset();
  GameLocalMgr::ResetForTests();
  GameLocalMgr_Water::ResetForTests();
  GameLocalMgr_Tessel::ResetForTests();
  Common_Tessel::ResetForTests();
  MyGamemanager::isOpenAd = adverts;
  MyGamemanager::isHasInitAD = false;
  MyGamemanager::curGame = CurGame::MarshDasher;
}

void BM_LauncherFirstFrame(benchmark::State& state) {
  const bool adverts = state.range(0) != 0;
  rb::app::InstallModules();
  rb::AppOptions options;
  options.headless = true;
  rb::App::SetOptions(options);
  rb::paths::SetContentRoot(RB_CONTENT_DIR);
  BenchData data;
  for (auto _ : state) {
    state.PauseTiming();
    StartOver(adverts);
    rb::SceneManager::LoadScene("SceneMain_Dasher");
    state.ResumeTiming();
    rb::World::Get().RunFrame(1.0f / 60);
    if (adverts != static_cast<bool>(NxUtils::instance)) {
      state.SkipWithError(adverts ? "the SDK did not start" : "the SDK started with adverts off");
      break;
    }
  }
  state.SetLabel(adverts ? "SDK on" : "SDK off");
  StartOver(false);
}
BENCHMARK(BM_LauncherFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
