/*
 * Feeds CSV text straight to the reader and checks the cells, the row and column counts, the line
 * numbers and the errors. Parsing happens in the constructor, so malformed text throws there,
 * while a bad cell address throws from the call operator. Rows and columns count from 1, and rows
 * shorter than the widest one read as padded with empty cells.
 */
#include "services/config/csv_reader_by_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Reads the full rectangle of RowCount by ColCount, so the expected rows of a case must include
// the padding. Text with no rows gives an empty result.
Rows ReadAll(const CsvReaderByString& csv) {
  Rows rows;
  for (int r = 1; r <= csv.RowCount(); ++r) {
    rows.emplace_back();
    for (int c = 1; c <= csv.ColCount(); ++c) rows.back().push_back(csv(r, c));
  }
  return rows;
}

struct ParseCase {
  const char* name;
  std::string text;
  Rows rows;  // short rows padded with "" up to ColCount
};

class CsvParse : public testing::TestWithParam<ParseCase> {};

TEST_P(CsvParse, ReadsCells) {
  const CsvReaderByString csv(GetParam().text);
  EXPECT_EQ(ReadAll(csv), GetParam().rows);
}

// A break inside a quoted cell reads back as CR LF whatever the text used, so "one\ntwo" gains a
// character. In DoubledQuoteBeforeComma the doubled quote is a literal quote and does not close
// the cell, so the comma after it is content and the result is x",y. In
// LoneQuoteClosedByLaterPiece the quote opens a cell that begins with a comma, giving ,b.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParse,
    testing::Values(
        ParseCase{"Plain", "a,b,c", {{"a", "b", "c"}}},
        ParseCase{"LineEndsLfCrLfAndCr", "a\nb\r\nc\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        ParseCase{"FinalBreakAddsNoRow", "a,b\r\n", {{"a", "b"}}},
        ParseCase{"EmptyLineIsOneEmptyCell", "a\n\nb", {{"a"}, {""}, {"b"}}},
        ParseCase{"EmptyText", "", {}},
        ParseCase{"EmptyFields", ",a,,b,", {{"", "a", "", "b", ""}}},
        ParseCase{"ShortRowsPadToColCount", "a,b,c\nd", {{"a", "b", "c"}, {"d", "", ""}}},
        ParseCase{"QuotedComma", "\"a,b\",c", {{"a,b", "c"}}},
        ParseCase{"DoubledQuoteInQuotedCell", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
        ParseCase{"DoubledQuoteBeforeComma", "\"x\"\",y\"", {{"x\",y"}}},
        ParseCase{"QuotedCellAcrossLfReadsCrLf", "\"one\ntwo\",x\ny", {{"one\r\ntwo", "x"}, {"y", ""}}},
        ParseCase{"QuotedCellAcrossCrLf", "a,\"one\r\ntwo\"", {{"a", "one\r\ntwo"}}},
        ParseCase{"QuotedCellAcrossBlankLine", "\"a\n\nb\"", {{"a\r\n\r\nb"}}},
        ParseCase{"FourQuotesAreOneQuote", "\"\"\"\",z", {{"\"", "z"}}},
        ParseCase{"EmptyQuotedCell", "\"\",a", {{"", "a"}}},
        ParseCase{"ThreeCharQuotedCell", "\"a\"", {{"a"}}},
        ParseCase{"QuotesInsideUnquotedCellKept", "ab\"\"c,d", {{"ab\"\"c", "d"}}},
        ParseCase{"LoneQuoteClosedByLaterPiece", "a,\",b\"", {{"a", ",b"}}},
        ParseCase{"Utf8Text", "名称,价格\n小球,300", {{"名称", "价格"}, {"小球", "300"}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
  const char* name;
  std::string text;
  std::string message;
  int line;
};

class CsvParseError : public testing::TestWithParam<ErrorCase> {};

TEST_P(CsvParseError, RaisesFixedTextWithLine) {
  try {
    CsvReaderByString csv(GetParam().text);
    FAIL() << "parsed " << csv.RowCount() << " rows";
  } catch (const ConfigError& error) {
    EXPECT_EQ(error.what(), GetParam().message);
    EXPECT_EQ(error.line(), GetParam().line);
  }
}

// The first message is for a quote still open when the text ends. The second is for a cell whose
// closing quote is followed by more text, as in "a"b.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParseError,
    testing::Values(ErrorCase{"QuoteOpenAtEndOfText", "a\n\"b,c", "CSV文件的格式有错误", 2},
                    ErrorCase{"QuoteOpenAfterJoinedLines", "x\n\"a\nb\"\"\nc", "CSV文件的格式有错误", 2},
                    ErrorCase{"QuotedCellNotClosed", "\"a\"b", "数据格式有问题", 1},
                    ErrorCase{"LoneQuoteNeverClosed", "x\n\",y\"z", "数据格式有问题", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReaderByString, CountsRowsAndWidestRow) {
  const CsvReaderByString csv("a\nb,c,d\ne,f");
  EXPECT_EQ(csv.RowCount(), 3);
  EXPECT_EQ(csv.ColCount(), 3);
}

TEST(CsvReaderByString, RowsRememberTheLineTheyStartOn) {
  const CsvReaderByString csv("h\n\"two\nlines\"\nlast");
  EXPECT_EQ(csv.LineOfRow(1), 1);
  EXPECT_EQ(csv.LineOfRow(2), 2);
  EXPECT_EQ(csv.LineOfRow(3), 4);
}

struct LookupCase {
  int row;
  int col;
  std::string message;  // empty: the lookup succeeds
};

TEST(CsvReaderByString, IndexerRejectsCellsOutsideTheTable) {
  const CsvReaderByString csv("a,b\nc");
  // The table has 2 rows and 2 columns, so row 3 and column 3 are the first ones past the end.
  // Cell (2, 2) is absent from the text but lies within the widest row, so it reads as empty
  // instead of throwing.
  const LookupCase cases[] = {{0, 1, "行数不能小于0"},   {-1, 1, "行数不能小于0"}, {3, 1, "没有当前行的数据"},
                              {1, 0, "列数不能小于0"},   {1, 3, "没有当前列的数据"}, {2, 2, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.row << ", " << c.col << "]");
    if (c.message.empty()) {
      EXPECT_EQ(csv(c.row, c.col), "");
      continue;
    }
    try {
      csv(c.row, c.col);
      // ADD_FAILURE records the failure and lets the loop go on to the remaining addresses, where
      // FAIL would leave the test.
      ADD_FAILURE() << "no error";
    } catch (const ConfigError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
