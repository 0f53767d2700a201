/*
 * Checks that an excerpt leaves text of up to 2048 bytes as it is and cuts longer text at a whole
 * UTF-8 character, then adds the full length in bytes.
 */
#include "platform/core/log_excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ExcerptCase {
  const char* name;
  std::string text;
  std::string expected;
};

const std::string kFull(2048, 'a');
// "中" is three bytes: one that would end 2 bytes into it is cut before it.
const std::string kCjkAtTheCut = std::string(2047, 'a') + "中" + "tail";

class LogExcerpt : public ::testing::TestWithParam<ExcerptCase> {};

TEST_P(LogExcerpt, KeepsTheFirstTwoKilobytesOfWholeCharactersAndTheLength) {
  EXPECT_EQ(rb::log::Excerpt(GetParam().text), GetParam().expected);
}

// In the last case the character would fill bytes 2048 to 2050, so 2047 are kept; the whole is
// 2047 + 3 + 4 = 2054 bytes.
INSTANTIATE_TEST_SUITE_P(
    Texts, LogExcerpt,
    ::testing::Values(ExcerptCase{"Short", "{\"uid\":7}", "{\"uid\":7}"}, ExcerptCase{"Empty", "", ""},
                      ExcerptCase{"ExactlyTheLimit", kFull, kFull},
                      ExcerptCase{"OneByteOver", kFull + "b", kFull + "... (2049 bytes)"},
                      ExcerptCase{"CharacterAtTheCut", kCjkAtTheCut, std::string(2047, 'a') + "... (2054 bytes)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
