/*
 * Parses CSV in two stages. The constructor joins physical lines into a record while the quote
 * count is odd; AddNewDataLine then cuts the record at commas and rejoins pieces that belong to
 * one quoted cell. Quoting is removed last, on the complete cell. Row cells and starting lines are
 * appended together, so one index serves both.
 */
#include "services/config/csv_reader_by_string.h"

#include <algorithm>

namespace {

bool IsOdd(size_t n) { return n % 2 == 1; }

size_t CountQuotes(std::string_view text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '"')); }

size_t LeadingQuotes(std::string_view text) {
  size_t first = text.find_first_not_of('"');
  return first == std::string_view::npos ? text.size() : first;
}

size_t TrailingQuotes(std::string_view text) {
  size_t last = text.find_last_not_of('"');
  return last == std::string_view::npos ? text.size() : text.size() - 1 - last;
}

// Drops the outer quotes and turns every doubled quote into one.
std::string Unquote(std::string_view cell) {
  // Needs at least two characters, which both callers check; with fewer, the length would wrap
  // around.
  std::string_view inner = cell.substr(1, cell.size() - 2);
  std::string out;
  out.reserve(inner.size());
  for (size_t i = 0; i < inner.size(); ++i) {
    out += inner[i];
    // The first quote of a pair is already copied, so the second is skipped: a""b becomes a"b.
    if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
  }
  return out;
}

// A cell as written in the file, without its quoting.
std::string GetHandleData(std::string_view cell, int line) {
  if (cell.empty()) return {};
  // An odd run is the opening quote plus doubled ones: """a""" has three in front and reads as "a"
  // with its quotes.
  if (IsOdd(LeadingQuotes(cell))) {
    // A lone quote cannot close itself.
    if (cell.size() < 2 || !IsOdd(TrailingQuotes(cell))) {
      throw ConfigError("数据引号无法匹配" + std::string(cell), line);
    }
    return Unquote(cell);
  }
  // An even run of leading quotes: """" is one quote character, and "" an empty cell.
  if (cell.size() >= 2 && cell.front() == '"') return Unquote(cell);
  return std::string(cell);
}

// Physical lines of a text: a line ends at LF, CR or CR LF, and a final break adds none.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find_first_of("\r\n", pos_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    // At the end of the text this moves past the size, which makes the next call return false.
    pos_ = end + 1;
    if (end < text_.size() && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    ++number_;
    return true;
  }

  int number() const { return number_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  int number_ = 0;
};

}  // namespace

CsvReaderByString::CsvReaderByString(std::string_view parseString) {
  LineReader lines(parseString);
  std::string_view line;
  std::string record;
  while (lines.Next(line)) {
    const int firstLine = lines.number();
    size_t quotes = CountQuotes(line);
    if (!IsOdd(quotes)) {
      // A blank line has no quotes and becomes a row with one empty cell.
      AddNewDataLine(line, firstLine);
      continue;
    }
    // An odd quote count means a quoted cell goes on past the line break.
    record.assign(line);
    while (IsOdd(quotes)) {
      if (!lines.Next(line)) throw ConfigError("CSV文件的格式有错误", firstLine);
      record += "\r\n";
      record += line;
      // The count covers the whole record so far: one quote on the first line and one on the next
      // make two, and the record is complete.
      quotes += CountQuotes(line);
    }
    AddNewDataLine(record, firstLine);
  }
}

void CsvReaderByString::AddNewDataLine(std::string_view record, int line) {
  std::vector<std::string> row;
  row.reserve(static_cast<size_t>(colCount));
  std::string quoted;
  bool inQuoted = false;
  size_t start = 0;
  while (true) {
    const size_t comma = record.find(',', start);
    const std::string_view piece =
        record.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (inQuoted) {
      // The search consumed this comma, but inside quotes it is part of the cell, so it is put
      // back.
      quoted += ',';
      quoted += piece;
      // An odd run holds the closing quote; an even run such as b"" is only doubled quotes and
      // leaves the cell open.
      if (IsOdd(TrailingQuotes(piece))) {
        row.push_back(GetHandleData(quoted, line));
        inQuoted = false;
      }
    } else if (IsOdd(LeadingQuotes(piece)) &&
               !(IsOdd(TrailingQuotes(piece)) && piece.size() >= 3 && !IsOdd(CountQuotes(piece)))) {
      quoted.assign(piece);
      inQuoted = true;
    } else {
      row.push_back(GetHandleData(piece, line));
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Reached when no piece closes the cell, for example "a"b, where text follows the second quote.
  if (inQuoted) throw ConfigError("数据格式有问题", line);
  colCount = std::max(colCount, static_cast<int>(row.size()));
  rowAL.push_back(std::move(row));
  rowLine.push_back(line);
}

const std::string& CsvReaderByString::operator()(int row, int col) const {
  // The result is a reference, so the empty cell must outlive the call.
  static const std::string kEmpty;
  if (row <= 0) throw ConfigError("行数不能小于0");
  if (row > RowCount()) throw ConfigError("没有当前行的数据");
  if (col <= 0) throw ConfigError("列数不能小于0");
  // The limit is the widest row, not this one, so a shorter row passes here and yields the empty
  // cell below.
  if (col > ColCount()) throw ConfigError("没有当前列的数据");
  const auto& cells = rowAL[static_cast<size_t>(row) - 1];
  return static_cast<size_t>(col) > cells.size() ? kEmpty : cells[static_cast<size_t>(col) - 1];
}
