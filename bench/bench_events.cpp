// Event bus: one emit reaching ten handlers.
#include <benchmark/benchmark.h>

#include "platform/scene/world.h"
#include "services/event/event_mgr.h"

namespace {

struct Counter {
  long n = 0;
  void On(const std::string&, const std::any&) { ++n; }
};

void BM_EmitTo10Handlers(benchmark::State& state) {
  rb::World::Get().Reset();
  EventMgr& bus = *EventMgr::Instance();
  Counter counters[10];
  for (auto& c : counters) bus.AddListener("updateGameProgress", event_handler(&c, &Counter::On));
  // The name and payload are built once ahead of the loop, so constructing the string and the
  // std::any stays out of the measured emit.
  const std::string name = "updateGameProgress";
  const std::any payload = 0.5f;
  for (auto _ : state) bus.Emit(name, payload);
  // Reading a counter keeps the handlers' increments observable to the optimiser.
  benchmark::DoNotOptimize(counters[0].n);
  rb::World::Get().Reset();
}
BENCHMARK(BM_EmitTo10Handlers);

}  // namespace
BENCHMARK_MAIN();
