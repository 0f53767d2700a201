// One table file on its way to records: the text loaded from the built-in resources
// and parsed, and failures logged with the file and line before they propagate.
#pragma once

#include <optional>
#include <string>

#include "services/config/csv_reader_by_string.h"

class ConfigTableSource {
 public:
  // `path` is the resource path without extension ("VozedOvud/Excels/balls_Water").
  // Throws ConfigError when the file is missing or its CSV is broken.
  explicit ConfigTableSource(const std::string& path);

  const CsvReaderByString& csv() const { return *csv_; }

  // Logs "<file> line <n>: <message>" for the row and throws ConfigError(message).
  [[noreturn]] void Fail(int row, const std::string& message) const;

 private:
  std::string fileName_;  // as the log shows it: "Excels/balls.csv"
  std::optional<CsvReaderByString> csv_;
};
