/*
 * Parses a whole CSV file in one pass over its characters and splits it into a header and data
 * rows. A quote flag decides whether commas and line breaks end a cell or belong to it. Columns
 * are then found by header name, not by a fixed position.
 */
#include "common/csv_read.h"

#include <fstream>
#include <sstream>

#include "common/json_read.h"

namespace content_tools {

size_t CsvTable::Column(const std::string& name) const {
  for (size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return i;
  throw RecipeError(path + ": no column \"" + name + "\"");
}

CsvTable LoadCsvTable(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecipeError(path + ": cannot open");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);

  // Starts with one empty record, so records.back() is valid from the first character.
  std::vector<std::vector<std::string>> records(1);
  std::string cell;
  bool quoted = false, cell_started = false;
  size_t line = 1;
  auto end_cell = [&] {
    records.back().push_back(cell);
    cell.clear();
    cell_started = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes a doubled quote stands for one: the cell "a ""b""" reads as a "b".
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') cell += '"', ++i;
      else if (c == '"') quoted = false;
      else cell += c, line += c == '\n';
    } else if (c == '"' && !cell_started) {
      // Quoting opens only at the start of a cell; in 5" the quote is plain text.
      quoted = cell_started = true;
    } else if (c == ',') {
      end_cell();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      end_cell();
      records.emplace_back();
      ++line;
    } else {
      cell += c, cell_started = true;
    }
  }
  if (quoted) throw RecipeError(path + ": line " + std::to_string(line) + ": unterminated quoted cell");
  // Ends the last cell when the file has no final line break.
  if (cell_started || !records.back().empty()) end_cell();
  while (!records.empty() && records.back().size() <= 1 && (records.back().empty() || records.back()[0].empty())) records.pop_back();

  CsvTable table;
  table.path = path;
  if (records.size() < 2) throw RecipeError(path + ": needs a header row and a description row");
  table.header = records[0];
  // Rows keep the cells they were written with, so one may be shorter than the header.
  table.rows.assign(records.begin() + 2, records.end());
  return table;
}

}  // namespace content_tools
