// Reads the game's CSV config tables (quoted cells, doubled quotes, commas and line breaks
// inside quotes, LF or CR LF, an optional UTF-8 byte-order mark), so the content builders
// take names and texts from the same tables the game reads.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace content_tools {

struct CsvTable {
  std::vector<std::string> header;             // row 1
  std::vector<std::vector<std::string>> rows;  // rows 3 and on (row 2 describes the columns)

  // Column index by header name; throws naming the file when it is absent.
  size_t Column(const std::string& name) const;
  std::string path;
};

CsvTable LoadCsvTable(const std::string& path);

}  // namespace content_tools
