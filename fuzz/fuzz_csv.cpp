// libFuzzer target for the config table CSV reader: any text either parses into rows
// whose every cell can be read back, or fails with ConfigError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/config/csv_reader_by_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const CsvReaderByString csv(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int r = 1; r <= csv.RowCount(); ++r) {
      (void)csv.LineOfRow(r);
      for (int c = 1; c <= csv.ColCount(); ++c) (void)csv(r, c);
    }
  } catch (const ConfigError&) {
    // Broken quoting is reported, not a crash.
  }
  return 0;
}
