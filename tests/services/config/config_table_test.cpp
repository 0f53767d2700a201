/*
 * Writes small CSV tables into a temporary content root and reads them back through the typed
 * config databases, checking the records or the error that comes out. In these tables the first
 * line holds the column names, the second holds descriptions, and data starts on the third. A
 * loaded table stays cached under its file name for the whole process, so the tests use different
 * names and must write a file before its first load. Load failures are checked twice: as the
 * ConfigError thrown and as the line sent to the error log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_test_support.h"
#include "services/config/config_records.h"

namespace {

// A record with a member of every type a column can fill.
struct SampleRow final : NamedConfigRecord<SampleRow, GameConfigDataBase> {
  int32_t id = 0;
  int64_t big = 0;
  std::string text;
  std::vector<int32_t> list;
  bool flag = false;

  // Pairs header text with the member it fills. A table may leave some of these columns out, but a
  // header that matches none of them fails the load.
  static constexpr auto Fields() {
    using R = SampleRow;
    return std::array{ConfigField<R>{"id", &R::id}, ConfigField<R>{"big", &R::big}, ConfigField<R>{"text", &R::text},
                      ConfigField<R>{"list", &R::list}, ConfigField<R>{"flag", &R::flag}};
  }
};

TEST(ConfigTable, BindsColumnsByHeaderNameInFileOrder) {
  TempContent content;
  // The header order differs from the order in Fields(), so binding by position would put values
  // in the wrong members. The description line has a quoted comma, which must not shift its
  // columns. The last row covers lenient input: an empty text cell, spaces around 4, and a plus
  // sign with a trailing space on 5.
  content.Write("Excels/sample_bind",
                "flag,text,id,list,big\n"
                "标志,\"说明, 带逗号\",编号,列表,大数\n"
                "TRUE,\"a, \"\"b\"\"\",7,\"1,2,3\",9000000000\n"
                "false,,-2, 4 , +5 \n");
  const auto rows = GameConfigDataBase::GetConfigDatas<SampleRow>("sample_bind");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->id, 7);
  // 9000000000 is above the int32 maximum of 2147483647, so this value survives only if the column
  // is parsed as 64-bit.
  EXPECT_EQ(rows[0]->big, 9000000000);
  EXPECT_EQ(rows[0]->text, "a, \"b\"");
  EXPECT_EQ(rows[0]->list, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(rows[0]->flag);
  EXPECT_EQ(rows[1]->id, -2);
  EXPECT_EQ(rows[1]->big, 5);
  EXPECT_EQ(rows[1]->text, "");
  EXPECT_EQ(rows[1]->list, std::vector<int32_t>{4});
  EXPECT_FALSE(rows[1]->flag);
}

TEST(ConfigTable, HeaderAndDescriptionOnlyYieldNoRecords) {
  TempContent content;
  content.Write("Excels/sample_empty", "id,text\n编号,说明\n");
  EXPECT_TRUE(GameConfigDataBase::GetConfigDatas<SampleRow>("sample_empty").empty());
}

TEST(ConfigTable, KeepsTheFirstReadForTheProcess) {
  TempContent content;
  content.Write("Excels/sample_cached", "id,text\nd,d\n1,old\n");
  ASSERT_EQ(GameConfigDataBase::GetConfigDatas<SampleRow>("sample_cached")[0]->text, "old");
  // Replaces the file on disk after it was read. The next call still returns "old" because the
  // rows come from the first read, not from the file.
  content.Write("Excels/sample_cached", "id,text\nd,d\n1,new\n");
  EXPECT_EQ(GameConfigDataBase::GetConfigDatas<SampleRow>("sample_cached")[0]->text, "old");
}

TEST(ConfigTable, FindsOneRecordByIdText) {
  TempContent content;
  content.Write("Excels/sample_lookup", "id,text\nd,d\n3,three\n05,five\n");
  // The cell holds "05", yet the lookup text "5" finds it, so the match goes by the parsed id and
  // not by the raw cell text.
  EXPECT_EQ(GameConfigDataBase::GetConfigData<SampleRow>("5", "sample_lookup")->text, "five");
  EXPECT_THROW(
      {
        try {
          GameConfigDataBase::GetConfigData<SampleRow>("4", "sample_lookup");
        } catch (const ConfigError& error) {
          // The message is checked here, then the error is rethrown so that the surrounding
          // EXPECT_THROW still sees it.
          EXPECT_STREQ(error.what(), "no this config");
          throw;
        }
      },
      ConfigError);
}

TEST(ConfigTable, OneFileNameBindsOneRecordType) {
  TempContent content;
  content.Write("Excels/sample_typed", "id,text\nd,d\n1,x\n");
  ASSERT_EQ(GameConfigDataBase::GetConfigDatas<SampleRow>("sample_typed").size(), 1u);
  // The load above tied this name to SampleRow, so asking for the same name as balls must throw
  // instead of returning rows of the wrong type.
  EXPECT_THROW(GameConfigDataBase::GetConfigDatas<balls>("sample_typed"), ConfigError);
}

TEST(ConfigTable, EachModeReadsItsOwnFolderAndCache) {
  TempContent content;
  // The three tables share one file name and differ in folder and in the name cell, so the name
  // read back tells which folder was used. A cache shared between the modes would show up here
  // too.
  content.Write("Excels/mode_probe", "id,name,is_unlock,unlock_type,unlock_price\nd,d,d,d,d\n1,DidUdiv,True,0,0\n");
  content.Write("VozedOvud/Excels/mode_probe",
                "id,name,is_unlock,unlock_type,unlock_price\nd,d,d,d,d\n1,VozedOvud,True,0,0\n");
  content.Write("Tessel/Excels_Tessel/mode_probe",
                "id,name,is_unlock,unlock_type,unlock_price\nd,d,d,d,d\n1,Tessel,True,0,0\n");
  EXPECT_EQ(GameConfigDataBase::GetConfigDatas<balls>("mode_probe")[0]->name, "DidUdiv");
  EXPECT_EQ(GameConfigDataBase_Water::GetConfigDatas<balls_Water>("mode_probe")[0]->name, "VozedOvud");
  EXPECT_EQ(GameConfigDataBase_Tessel::GetConfigDatas<balls_Tessel>("mode_probe")[0]->name, "Tessel");
}

TEST(ConfigTable, RecordsAreNamedAfterTheirClass) {
  EXPECT_EQ(balls().getFilePath(), "balls");
  EXPECT_EQ(skys_Water().getFilePath(), "skys_Water");
  EXPECT_EQ(Turntable_Tessel().getFilePath(), "Turntable_Tessel");
  EXPECT_EQ(LanguageConfig_Water().getFilePath(), "LanguageConfig_Water");
}

struct LoadErrorCase {
  const char* name;
  std::string text;  // nothing is written when empty
  std::string message;
  int line;
};

class ConfigTableLoadError : public testing::TestWithParam<LoadErrorCase> {};

// Every failure propagates with its bare message; the log line adds file and line.
TEST_P(ConfigTableLoadError, RaisesAndLogsFileAndLine) {
  const auto& c = GetParam();
  // The case name goes into the file name, so no case can meet a table cached by another.
  const std::string file = std::string("bad_") + c.name;
  TempContent content;
  if (!c.text.empty()) content.Write("Excels/" + file, c.text);
  ErrorLog log;
  try {
    GameConfigDataBase::GetConfigDatas<SampleRow>(file);
    // Reached when the load does not throw. FAIL returns from the test, so the log check below is
    // skipped.
    FAIL() << "loaded";
  } catch (const ConfigError& error) {
    EXPECT_EQ(error.what(), c.message);
  }
  const std::string where = c.line > 0 ? " line " + std::to_string(c.line) : "";
  EXPECT_EQ(log.lines, std::vector<std::string>{"Excels/" + file + ".csv" + where + ": " + c.message});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigTableLoadError,
    testing::Values(
        LoadErrorCase{"NotANumber", "id,text\nd,d\n1,a\nx,b\n", "column \"id\": \"x\" is not an integer", 4},
        LoadErrorCase{"EmptyId", "id,text\nd,d\n,a\n", "column \"id\": \"\" is not an integer", 3},
        LoadErrorCase{"RowShorterThanHeader", "id,big\nd,d\n1\n", "column \"big\": \"\" is not an integer", 3},
        LoadErrorCase{"Int32Overflow", "id\nd\n2147483648\n", "column \"id\": \"2147483648\" is not an integer", 3},
        LoadErrorCase{"NotABool", "id,flag\nd,d\n1,yes\n", "column \"flag\": \"yes\" is not True or False", 3},
        LoadErrorCase{"NotAList", "id,list\nd,d\n1,\"1,,2\"\n", "column \"list\": \"1,,2\" is not a list of integers",
                      3},
        LoadErrorCase{"UnknownHeader", "id,colour\nd,d\n", "header \"colour\" names no field of SampleRow", 1},
        LoadErrorCase{"DuplicateId", "id\nd\n1\n2\n01\n", "duplicate id \"1\"", 5},
        LoadErrorCase{"LineCountsQuotedBreaks", "id,text\n\"multi\nline\",d\nx,a\n",
                      "column \"id\": \"x\" is not an integer", 4},
        LoadErrorCase{"BrokenQuoting", "id,text\nd,d\n1,\"open\n", "CSV文件的格式有错误", 3},
        LoadErrorCase{"MissingFile", "", "table not found", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigTable, DuplicateLanguageKeyFailsTheLoad) {
  TempContent content;
  content.Write("Excels/bad_language", "key,English\nd,d\nTitle,A\nTitle,B\n");
  EXPECT_THROW(GameConfigDataBase::GetConfigDatas<LanguageConfig>("bad_language"), ConfigError);
}

TEST(ConfigTable, SkipsAByteOrderMarkBeforeTheHeader) {
  TempContent content;
  // Without skipping the three mark bytes, the first header would not equal "id" and the load
  // would fail as an unknown header.
  content.Write("Excels/sample_bom", "\xEF\xBB\xBFid,text\nd,d\n1,a\n");
  EXPECT_EQ(GameConfigDataBase::GetConfigDatas<SampleRow>("sample_bom").size(), 1u);
}

}  // namespace
