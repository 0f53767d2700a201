// Cost of the tween stage: one frame of many running tweens and sequences, and the
// creation of short tweens (the coin flight starts ten or so at once).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/tween.h"

namespace {

void BM_FrameOfFloatTweens(benchmark::State& state) {
  std::vector<float> values(static_cast<size_t>(state.range(0)));
  // The getters and setters hold references into the vector, so it must not be resized while the
  // tweens live.
  for (float& v : values) {
    rb::tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).SetLoops(-1, rb::LoopType::Yoyo);
  }
  for (auto _ : state) {
    rb::tween::Update(1 / 60.0f, 1 / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  // Counts tweens, not frames: 600 passes over 1000 tweens report 600,000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // The tweens refer to the local values, so they are killed before the vector goes out of scope.
  rb::tween::KillAll();
  rb::tween::Update(0, 0);
}
BENCHMARK(BM_FrameOfFloatTweens)->Arg(100)->Arg(1000)->Arg(10000);

void BM_FrameOfSequences(benchmark::State& state) {
  std::vector<float> values(static_cast<size_t>(state.range(0)));
  int calls = 0;
  for (float& v : values) {
    auto get = [&v] { return v; };
    auto set = [&v](float x) { v = x; };
    // One round lasts 0.5 + 0.8 = 1.3 seconds, about 78 frames of 1/60, with the callback between
    // the two tweens. Most passes therefore measure plain stepping, and few include a callback or
    // a restart.
    rb::tween::NewSequence()
        .Append(rb::tween::To(get, set, 1.2f, 0.5f))
        .AppendCallback([&calls] { ++calls; })
        .Append(rb::tween::To(get, set, 1.0f, 0.8f))
        .SetLoops(-1);
  }
  for (auto _ : state) {
    rb::tween::Update(1 / 60.0f, 1 / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  rb::tween::KillAll();
  rb::tween::Update(0, 0);
}
BENCHMARK(BM_FrameOfSequences)->Arg(100)->Arg(1000);

void BM_CreatePlayAndFinishShortTweens(benchmark::State& state) {
  float v = 0;
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) {
      rb::tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.01f);
    }
    // The 0.02 step is longer than the 0.01 duration, so a single update carries the ten tweens
    // past their end.
    rb::tween::Update(0.02f, 0.02f);
  }
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_CreatePlayAndFinishShortTweens);

}  // namespace

BENCHMARK_MAIN();
