/*
 * Checks the JSON form of the save record in both directions. The first group covers string
 * escaping, alone and inside a record; the next covers member order, defaults and integer limits;
 * the last feeds in texts that must be refused with a reason. GetJson writes a fixed order without
 * whitespace, so results are compared as exact text, and BeJson has to read back what GetJson
 * wrote.
 */
#include "services/save/save_record.h"

#include <gtest/gtest.h>

#include "services/save/save_json_string.h"

namespace {

struct EscapeCase {
  const char* name;
  std::string text;
  // The expected text without its surrounding quotes, which the test adds.
  std::string json;
  bool utf8 = true;  // reads back as the same text
};

class SaveJsonStringTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(SaveJsonStringTest, WritesPrintableAsciiOnlyAndReadsBack) {
  const EscapeCase& c = GetParam();
  std::string out;
  AppendJsonString(out, c.text);
  EXPECT_EQ(out, "\"" + c.json + "\"");

  // Repeats the check through a whole record, to show that GetJson escapes in the same way as the
  // bare function.
  SaveData record;
  record.TurntableDay = c.text;
  const std::string json = SaveData::GetJson(record);
  EXPECT_NE(json.find("\"TurntableDay\":\"" + c.json + "\""), std::string::npos) << json;
  // Bytes that are not UTF-8 are replaced by U+FFFD when written, so the original cannot be
  // recovered and the comparison is skipped.
  if (c.utf8) {
    EXPECT_EQ(SaveData::BeJson(json).TurntableDay, c.text);
  }
}

// Code points above U+FFFF become a surrogate pair: U+1F600 minus 0x10000 is 0xF600, whose upper
// ten bits 0x3D give D83D and lower ten bits 0x200 give DE00. Invalid input yields one replacement
// per byte in the last case, five for five. The control characters need an explicit length because
// the text begins with a zero byte.
INSTANTIATE_TEST_SUITE_P(
    Save, SaveJsonStringTest,
    ::testing::Values(EscapeCase{"ascii", "03/29/2022 15:57:12 ~!@#$%^&*()_+-=[]{}|;:',.<>?`",
                                 "03/29/2022 15:57:12 ~!@#$%^&*()_+-=[]{}|;:',.<>?`"},
                      EscapeCase{"quote_backslash", "a\"b\\c\\u0041", "a\\\"b\\\\c\\\\u0041"},
                      EscapeCase{"short_escapes", "\b\t\n\f\r", "\\b\\t\\n\\f\\r"},
                      EscapeCase{"other_controls", std::string("\0\x01\x1F\x7F", 4),
                                 "\\u0000\\u0001\\u001F\\u007F"},
                      EscapeCase{"latin", "é", "\\u00E9"},
                      EscapeCase{"chinese", "还没本地数据", "\\u8FD8\\u6CA1\\u672C\\u5730\\u6570\\u636E"},
                      EscapeCase{"emoji_surrogates", "a😀", "a\\uD83D\\uDE00"},
                      EscapeCase{"last_code_point", "\xF4\x8F\xBF\xBF", "\\uDBFF\\uDFFF"},
                      EscapeCase{"not_utf8", "\xFFz\xC3", "\\uFFFDz\\uFFFD", false},
                      EscapeCase{"overlong_and_surrogate", "\xC0\xAF\xED\xA0\x80",
                                 "\\uFFFD\\uFFFD\\uFFFD\\uFFFD\\uFFFD", false}),
    [](const auto& info) { return std::string(info.param.name); });

// No integer is zero, so a member lost in either direction shows up as a difference. The record
// also holds a negative number, a null string and the largest 32-bit value.
SaveData FilledRecord() {
  SaveData r;
  r.DateVersions = 2;
  r.Coin = -7;
  r.Key = 3;
  r.BigBoxValue = 4;
  r.BallNum = 5;
  r.OutLevel = 61;
  r.CurLevel = 12;
  r.ballIndex = 1;
  r.ballLockArr = "True,True,FALSE";
  r.skyBoxLockArr = std::nullopt;
  r.skyboxIndex = 2;
  r.isMusic = false;
  r.isSound = true;
  r.isShake = false;
  r.TurntableDay = "12/31/2023 23:59:59";
  r.NoVideoNum = 8;
  r.OutTurntableNum = 2147483647;
  return r;
}

TEST(SaveRecordTest, WritesEveryMemberInOrderWithoutWhitespaceAndReadsItBack) {
  const std::string json = SaveData::GetJson(FilledRecord());
  EXPECT_EQ(json,
            R"({"DateVersions":2,"Coin":-7,"Key":3,"BigBoxValue":4,"BallNum":5,"OutLevel":61,"CurLevel":12,)"
            R"("ballIndex":1,"ballLockArr":"True,True,FALSE","skyBoxLockArr":null,"skyboxIndex":2,)"
            R"("isMusic":false,"isSound":true,"isShake":false,"TurntableDay":"12/31/2023 23:59:59",)"
            R"("NoVideoNum":8,"OutTurntableNum":2147483647})");
  EXPECT_EQ(SaveData::BeJson(json), FilledRecord());
}

// Absent members do not take the new player's values; they read as an empty SaveData. Unknown
// members are skipped even when they hold nested arrays or objects.
TEST(SaveRecordTest, MembersAbsentFromTheTextReadAsZeroFalseAndNone) {
  EXPECT_EQ(SaveData::BeJson("{}"), SaveData{});
  const SaveData r = SaveData::BeJson(R"({"Coin":3,"OutLevel":9,"isSound":true,"unknown":[1,{"a":2}]})");
  EXPECT_EQ(r.Coin, 3);
  EXPECT_EQ(r.OutLevel, 9);
  EXPECT_TRUE(r.isSound);
  EXPECT_FALSE(r.isMusic);  // music off, not the new player's default
  EXPECT_EQ(r.DateVersions, 0);
  EXPECT_EQ(r.TurntableDay, std::nullopt);
}

// A "Key" of 4 in the stored text is accepted and then left out on writing, so loading and saving
// such a record removes it for good.
TEST(SaveRecordTest, TheVozedOvudRecordHasNoKeyAndDropsAStoredOne) {
  const SaveData_Water r = SaveData_Water::BeJson(R"({"Coin":2,"Key":4,"BallNum":5})");
  EXPECT_EQ(r.Coin, 2);
  const std::string json = SaveData_Water::GetJson(r);
  EXPECT_EQ(json.find("Key"), std::string::npos) << json;
  EXPECT_TRUE(json.starts_with(R"({"DateVersions":0,"Coin":2,"BigBoxValue":0,"BallNum":5,)")) << json;
}

TEST(SaveRecordTest, IntegersAtTheLimitsOfInt32AreRead) {
  const SaveData r = SaveData::BeJson(R"({"Coin":2147483647,"BallNum":-2147483648})");
  EXPECT_EQ(r.Coin, 2147483647);
  // Written as a subtraction because 2147483648 does not fit in an int, so negating it would not
  // give an int constant.
  EXPECT_EQ(r.BallNum, -2147483647 - 1);
}

struct BadText {
  const char* name;
  const char* text;
  const char* message;  // part of the error
};

class SaveRecordBadTextTest : public ::testing::TestWithParam<BadText> {};

// Only SaveRecordError is caught; an exception of another type, such as one from the JSON parser,
// would fail the test.
TEST_P(SaveRecordBadTextTest, IsRejectedWithAReason) {
  try {
    SaveData::BeJson(GetParam().text);
    FAIL() << "accepted " << GetParam().text;
  } catch (const SaveRecordError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// The integer cases lie one step outside the limits, 2147483648 and -2147483649. A number too
// large for a double makes the whole text invalid even in an unknown member. Null is refused for
// an integer, although the lock strings accept it.
INSTANTIATE_TEST_SUITE_P(
    Save, SaveRecordBadTextTest,
    ::testing::Values(
        BadText{"empty", "", "not JSON"}, BadText{"truncated", R"({"Coin":1,"Ke)", "not JSON"},
        BadText{"trailing_text", "{} {}", "not JSON"},
        BadText{"number_overflow", R"({"extra":2e999})", "not JSON"},
        BadText{"array", "[1,2]", "not a JSON object but array"},
        BadText{"string", R"("{}")", "not a JSON object but string"},
        BadText{"int_as_text", R"({"Coin":"3"})", R"(member "Coin" must be a 32-bit integer, not string)"},
        BadText{"int_with_fraction", R"({"Coin":1.5})", R"("Coin" must be a 32-bit integer, not 1.5)"},
        BadText{"int_too_large", R"({"Coin":2147483648})", "not 2147483648"},
        BadText{"int_too_small", R"({"Coin":-2147483649})", "not -2147483649"},
        BadText{"int_null", R"({"OutLevel":null})", R"("OutLevel" must be a 32-bit integer, not null)"},
        BadText{"bool_as_number", R"({"isMusic":1})", R"("isMusic" must be true or false, not 1)"},
        BadText{"string_as_bool", R"({"ballLockArr":true})", R"("ballLockArr" must be a string or null)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
