// A level played headless with the autopilot, through the real level root, ball
// controller and physics (the level check's loop), on the authored levels of the built
// content and on the small test levels.
//   PlayLevel, PlayWaterLevel, PlayTesselLevel: one level per iteration (DidUdiv,
//     VozedOvud, Tessel on its authored levels only);
//     `realtime_x` = game seconds / CPU seconds (the simulation is single-threaded; CPU
//     time does not count other load on the machine). Target: at least 300.
//   WinChainShift: the frames from the finish to the win screen (the new next level is
//     loaded from a file not read before, as in play; the 1.5 s glide); `max_frame_ms`
//     = the most CPU time one of those frames took. Target: at most 8 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "../tests/gameplay/level_fixture.h"
#include "gameplay/autopilot/level_check.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"
#include "services/event/event_mgr.h"

namespace {

namespace fs = std::filesystem;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

// What the benchmarks play of each mode: its first authored level, the fixture content
// standing in for the authored levels, and how many levels a round plays.
template <class M>
struct BenchMode;
template <>
struct BenchMode<DidUdivMode> {
  static constexpr const char* kFirstLevel = "Resources/Prefabs/Level/Level1.prefab.json";
  using Fixture = gameplay_test::TestContent;
  static constexpr int kAuthoredLevels = 10;
  static constexpr int kFixtureLevels = 10;
};
template <>
struct BenchMode<VozedOvudMode> {
  static constexpr const char* kFirstLevel = "Resources/VozedOvud/Prefabs/Level/Level1_Water.prefab.json";
  using Fixture = gameplay_test::WaterContent;
  static constexpr int kAuthoredLevels = 20;
  static constexpr int kFixtureLevels = 2;
};
// Played on its authored levels only: the fixture is never made.
template <>
struct BenchMode<TesselMode> {
  static constexpr const char* kFirstLevel = "Resources/Tessel/Level_Tessel/Level1.prefab.json";
  using Fixture = gameplay_test::TestContent;
  static constexpr int kAuthoredLevels = 10;
  static constexpr int kFixtureLevels = 0;
};

// A data folder of its own and the content the benchmark plays.
template <class M = DidUdivMode>
class Setup {
 public:
  explicit Setup(bool authored) {
    std::string pattern = (fs::temp_directory_path() / "rb-bench-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    rb::prefs::Close();
    rb::paths::SetDataDir(dir_);
    rb::log::SetStderrLevel(rb::LogLevel::Error);
    rb::World::Get().Reset();
    rb::ClearTemplates();
    if (authored) {
      rb::paths::SetContentRoot(RB_CONTENT_DIR);
    } else {
      fixture_ = std::make_unique<typename BenchMode<M>::Fixture>(RB_CONTENT_DIR);
    }
  }
  ~Setup() {
    rb::World::Get().Reset();
    rb::ClearTemplates();
    rb::prefs::Close();
    fs::remove_all(dir_);
  }
  static bool HasAuthoredLevels() {
    return fs::exists(fs::path(RB_CONTENT_DIR) / BenchMode<M>::kFirstLevel);
  }

 private:
  std::string dir_;
  std::unique_ptr<typename BenchMode<M>::Fixture> fixture_;
};

constexpr int kLevels = 10;

template <class M>
void PlayLevelOf(benchmark::State& state) {
  const bool authored = state.range(0) == 1;
  if (authored && !Setup<M>::HasAuthoredLevels()) {
    state.SkipWithError("the built content has no authored levels");
    return;
  }
  Setup<M> setup(authored);
  LevelCheckOf<M> check(typename LevelCheckOf<M>::Options{});
  const int levels = authored ? BenchMode<M>::kAuthoredLevels : BenchMode<M>::kFixtureLevels;
  double game = 0, cpu = 0;
  int level = 0, lost = 0;
  for (auto _ : state) {
    level = level % levels + 1;
    const float before = rb::Time::time();
    const double start = CpuSeconds();
    const LevelResult result = check.Play(level);
    cpu += CpuSeconds() - start;
    game += rb::Time::time() - before;
    lost += result.outcome != LevelResult::Outcome::Won;
  }
  state.counters["realtime_x"] = game / cpu;
  state.counters["not_won"] = lost;
}

void PlayLevel(benchmark::State& state) { PlayLevelOf<DidUdivMode>(state); }
void PlayWaterLevel(benchmark::State& state) { PlayLevelOf<VozedOvudMode>(state); }
void PlayTesselLevel(benchmark::State& state) { PlayLevelOf<TesselMode>(state); }

void WinChainShift(benchmark::State& state) {
  const bool authored = state.range(0) == 1;
  if (authored && !Setup<>::HasAuthoredLevels()) {
    state.SkipWithError("the built content has no authored levels");
    return;
  }
  Setup<> setup(authored);
  LevelCheck check(LevelCheck::Options{});
  bool finished = false;
  EventMgr::Instance()->AddListener("gameWin", event_handler(&check, "bench", [&](auto&, auto&) { finished = true; }));
  double last = CpuSeconds(), worst = 0;
  check.afterFrame = [&] {
    const double now = CpuSeconds();
    if (finished) worst = std::max(worst, now - last);
    last = now;
  };
  int level = 0;
  for (auto _ : state) {
    level = level % kLevels + 1;
    state.PauseTiming();
    // Every layout is read from its file again, as the first time in a session.
    if (level == 1) rb::ClearTemplates();
    state.ResumeTiming();
    finished = false;
    last = CpuSeconds();
    check.Play(level);
  }
  state.counters["max_frame_ms"] = worst * 1000;
}

}  // namespace

BENCHMARK(PlayLevel)->ArgName("authored")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(PlayWaterLevel)->ArgName("authored")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(PlayTesselLevel)->ArgName("authored")->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(WinChainShift)->ArgName("authored")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
