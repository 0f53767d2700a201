/*
 * Checks how the two lock strings, one "True" or "False" entry per table row, are built or
 * completed when a record lacks one of them. Each table row is one call, compared on both strings
 * and on the returned flag.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frame/launch/lock_strings.h"

namespace {

using Text = std::optional<std::string>;

// An empty optional means the record has no such string, while "" is a string that is present and
// stays as it is.
struct LockCase {
  const char* what;
  Text ball, sky;
  size_t ballRows, skyRows;
  Text expectedBall, expectedSky;
  bool changed;
};

class FillMissingLockStringsTest : public ::testing::TestWithParam<LockCase> {};

TEST_P(FillMissingLockStringsTest, BuildsOnlyWhatIsMissing) {
  // A copy, because the call edits both strings in place.
  LockCase c = GetParam();
  EXPECT_EQ(FillMissingLockStrings(c.ball, c.ballRows, c.sky, c.skyRows), c.changed);
  EXPECT_EQ(c.ball, c.expectedBall);
  EXPECT_EQ(c.sky, c.expectedSky);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillMissingLockStringsTest, ::testing::ValuesIn(std::vector<LockCase>{
        {"first run", {}, {}, 3, 2, "True,False,False", "True,False", true},
        {"both present", "True,True,False", "True,False", 3, 2, "True,True,False", "True,False", false},
        {"both present, even empty", "", "", 3, 2, "", "", false},
        {"sky missing keeps the bought balls", "True,False,True", {}, 4, 2, "True,False,True,False", "True,False", true},
        {"ball missing keeps the bought sky boxes", {}, "False,True", 2, 3, "True,False", "False,True,False", true},
        {"empty tables", {}, {}, 0, 0, "", "", true},
    }),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores: "first run" becomes "first_run".
      std::string name = info.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

}  // namespace
