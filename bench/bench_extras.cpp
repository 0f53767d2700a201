// The image tools' helpers. Target: utils::md5 of 1 MB under 5 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "extras/image/utils.h"

namespace {

void BM_Md5OneMegabyte(benchmark::State& state) {
  std::string text(1 << 20, '\0');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
  for (auto _ : state) benchmark::DoNotOptimize(utils::md5(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Md5OneMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
