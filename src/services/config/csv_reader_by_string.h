// Splits the designers' CSV text into rows of cells. A quoted cell may hold commas,
// doubled quotes and line breaks (a break inside a cell reads as CR LF). Rows may have
// different lengths. Broken quoting and bad lookups raise ConfigError with the fixed
// texts the table tools report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/config/config_error.h"

class CsvReaderByString {
 public:
  // Parses the whole text at once.
  explicit CsvReaderByString(std::string_view parseString);

  int RowCount() const { return static_cast<int>(rowAL.size()); }
  // The largest number of cells in any row.
  int ColCount() const { return colCount; }

  // Cell at 1-based row and column; "" for a column past the end of a short row.
  const std::string& operator()(int row, int col) const;

  // Text line (1-based) on which the row starts; rows with quoted line breaks span more.
  int LineOfRow(int row) const { return rowLine.at(static_cast<size_t>(row) - 1); }

 private:
  void AddNewDataLine(std::string_view record, int line);

  std::vector<std::vector<std::string>> rowAL;
  std::vector<int> rowLine;
  int colCount = 0;
};
