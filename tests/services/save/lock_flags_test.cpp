/*
 * Checks the conversion between a list of lock flags and its saved text, words joined by commas.
 * Reading takes the number of table rows as a minimum length and fills up with false, while
 * writing uses one fixed spelling.
 */
#include "services/save/lock_flags.h"

#include <gtest/gtest.h>

namespace {

struct LockCase {
  const char* name;
  // A missing text and an empty one are separate cases, though both read as all false.
  std::optional<std::string> text;
  size_t rows;
  std::vector<bool> flags;
};

class LockFlagsTest : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockFlagsTest, ReadsOneFlagPerRowAtLeast) {
  EXPECT_EQ(ReadLockFlags(GetParam().text, GetParam().rows), GetParam().flags);
}

// Extra flags are kept when the table shrinks: three words for two rows still give three flags.
// "True,yes," splits into "True", "yes" and an empty piece, and whatever is not a flag word reads
// as false.
INSTANTIATE_TEST_SUITE_P(
    Save, LockFlagsTest,
    ::testing::Values(LockCase{"written_form", "True,False,True", 3, {true, false, true}},
                      LockCase{"any_case", "true,FALSE,tRuE", 3, {true, false, true}},
                      LockCase{"table_grew", "True,True", 4, {true, true, false, false}},
                      LockCase{"table_shrank", "False,True,True", 2, {false, true, true}},
                      LockCase{"missing", std::nullopt, 2, {false, false}},
                      LockCase{"empty", "", 2, {false, false}},
                      LockCase{"not_a_flag", "True,yes,", 3, {true, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LockFlagsTest, WritesTrueAndFalseJoinedByCommas) {
  EXPECT_EQ(WriteLockFlags({true, false, false}), "True,False,False");
  // Reading and writing again normalises the case and stores the padded row.
  EXPECT_EQ(WriteLockFlags(ReadLockFlags("true,false", 3)), "True,False,False");
  EXPECT_EQ(WriteLockFlags({}), "");
}

}  // namespace
