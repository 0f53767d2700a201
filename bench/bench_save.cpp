// Cost of saving the player's record: GetJson plus one durable commit to the store.
// Reports the p50, p99 and worst SaveToLocal times (target: p99 at most 2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/core/paths.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/world.h"
#include "services/save/game_local_mgr.h"

namespace {

// One untimed GetFromLocal and two lock lists set up the record, so a pass of the loop differs
// from the one before only by its coin count.
void BM_SaveToLocal(benchmark::State& state) {
  // mkdtemp overwrites the X's in place, which is why the pattern is a mutable string and not a
  // temporary.
  std::string pattern = (std::filesystem::temp_directory_path() / "rb-bench-save-XXXXXX").string();
  const std::string dir = ::mkdtemp(pattern.data());
  rb::paths::SetDataDir(dir);
  GameLocalMgr& mgr = GameLocalMgr::Instance();
  mgr.GetFromLocal();
  mgr.setBallLockArr("True,False,False,False,False,False,False,False,False,False,False,False");
  mgr.setSkyBoxLockArr("True,False,False,False,False,False,False,False");

  std::vector<double> millis;
  millis.reserve(1 << 16);
  for (auto _ : state) {
    // A new coin value each pass keeps a save from repeating the record before it.
    mgr.setCoin(mgr.Coin() + 1);
    const auto start = std::chrono::steady_clock::now();
    mgr.SaveToLocal();
    millis.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(millis.begin(), millis.end());
  // Picks a sample by rank from the sorted times: with 1000 samples, 0.99 gives index 990. The min
  // keeps q = 1 inside the vector.
  auto at = [&](double q) {
    return millis[std::min(millis.size() - 1, static_cast<size_t>(q * millis.size()))];
  };
  state.counters["p50_ms"] = at(0.50);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = millis.back();

  rb::World::Get().Reset();
  // The store is closed before its directory is removed.
  rb::prefs::Close();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveToLocal)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
