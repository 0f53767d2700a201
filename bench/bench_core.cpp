// Runtime overhead of the frame loop and of instantiation.
//   FrameWithStaticLevel: a loaded level chain's worth of components without per-frame
//     hooks (track pieces, renderers, colliders) beside 50 behaviours; the frame should
//     cost about what the 50 behaviours cost.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/core/paths.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

class Spinner : public rb::Behaviour {
  RB_COMPONENT(Spinner)

 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

// One frame with 1,000 active behaviours, each with a per-frame hook.
void BM_FrameWith1000Behaviours(benchmark::State& state) {
  rb::World::Get().Reset();
  for (int i = 0; i < 1000; ++i) rb::GameObject::Create("o")->AddComponent<Spinner>();
  rb::World::Get().RunFrame(1.0f / 60);
  for (auto _ : state) rb::World::Get().RunFrame(1.0f / 60);
  rb::World::Get().Reset();
}
BENCHMARK(BM_FrameWith1000Behaviours)->Unit(benchmark::kMicrosecond);

class TrackPiece : public rb::Behaviour {
  RB_COMPONENT(TrackPiece)
};

// One frame with 2,000 components that have no per-frame hook and 50 that have one.
void BM_FrameWithStaticLevel(benchmark::State& state) {
  rb::World::Get().Reset();
  rb::GameObject* level = rb::GameObject::Create("Level");
  for (int i = 0; i < 2000; ++i) {
    rb::World::Get().NewObject("Piece", &level->transform(), nullptr)->AddComponent<TrackPiece>();
    if (i % 40 == 0) level->transform().GetChild(i)->gameObject()->AddComponent<Spinner>();
  }
  rb::World::Get().RunFrame(1.0f / 60);
  for (auto _ : state) rb::World::Get().RunFrame(1.0f / 60);
  rb::World::Get().Reset();
}
BENCHMARK(BM_FrameWithStaticLevel)->Unit(benchmark::kMicrosecond);

// Instantiating a 200-object template (a tree of depth 3) and destroying it again.
void BM_Instantiate200Objects(benchmark::State& state) {
  rb::World::Get().Reset();
  rb::Scene* storage = rb::World::Get().templateScene();
  rb::GameObject* root = rb::World::Get().NewObject("Level", nullptr, storage);
  int made = 1;
  for (int i = 0; made < 200; ++i) {
    rb::GameObject* section = rb::World::Get().NewObject("Section", &root->transform(), storage);
    ++made;
    for (int j = 0; j < 9 && made < 200; ++j, ++made) {
      rb::World::Get().NewObject("Piece", &section->transform(), storage)->AddComponent<Spinner>();
    }
  }
  for (auto _ : state) {
    rb::GameObject* copy = rb::Instantiate(root);
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    rb::DestroyImmediate(copy);
    state.ResumeTiming();
  }
  rb::World::Get().Reset();
}
BENCHMARK(BM_Instantiate200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
