// CSV parsing throughput of the config table reader.
#include <benchmark/benchmark.h>

#include <string>

#include "services/config/csv_reader_by_string.h"

namespace {

// A designers' table: plain numbers, CJK names, quoted cells with commas, doubled
// quotes and line breaks.
std::string MakeTable(int rows, bool quoted) {
  std::string text = "id,name,is_unlock,unlock_type,unlock_price,note\n";
  for (int i = 0; i < rows; ++i) {
    text += std::to_string(i) + ",Ball_" + std::to_string(i) + ",False," + std::to_string(i % 4) + "," +
            std::to_string(100 * i) + ",";
    text += quoted ? "\"小球, 第" + std::to_string(i) + "个 \"\"稀有\"\"\r\n第二行\"\n" : "小球说明文字\n";
  }
  return text;
}

void BM_CsvParse(benchmark::State& state) {
  const std::string text = MakeTable(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) {
    CsvReaderByString csv(text);
    benchmark::DoNotOptimize(csv.RowCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_CsvParse)->ArgNames({"rows", "quoted"})->Args({50, 0})->Args({50000, 0})->Args({50000, 1});

}  // namespace

BENCHMARK_MAIN();
