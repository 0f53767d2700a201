/*
 * Checks how JSON configuration values become booleans, integers, floats and text: the same
 * content reads alike whether it is stored as text or as a typed value, and content of another
 * kind throws NxConfigFormatError with the key in its message.
 */
#include "sdk/core/nx_config_value.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

TEST(NxConfigValueTest, NumbersBooleansAndTextsOfTheSameTextReadAlike) {
  // Boolean texts match in any letter case and with spaces around them, as " FALSE " shows.
  const struct {
    json value;
    bool asBool;
  } booleans[] = {{"True", true}, {"true", true}, {true, true}, {"false", false}, {" FALSE ", false}, {false, false}};
  for (const auto& c : booleans) EXPECT_EQ(NxConfigBool("k", c.value), c.asBool) << c.value.dump();

  for (const json& fifteen : {json(15), json("15"), json(" +15 "), json(15.0)}) {
    EXPECT_EQ(NxConfigInt("k", fifteen), 15) << fifteen.dump();
  }
  for (const json& half : {json(0.5), json("0.5"), json(".5")}) EXPECT_FLOAT_EQ(NxConfigFloat("k", half), 0.5f);
  EXPECT_FLOAT_EQ(NxConfigFloat("k", json(-1)), -1.0f);

  EXPECT_EQ(NxConfigText(json("all")), "all");
  EXPECT_EQ(NxConfigText(json(30)), "30");
  // A whole float loses its fraction, so 30 and 30.0 give the same text.
  EXPECT_EQ(NxConfigText(json(30.0)), "30");
  EXPECT_EQ(NxConfigText(json(0.25)), "0.25");
  EXPECT_EQ(NxConfigText(json(true)), "true");
  EXPECT_EQ(NxConfigText(json::array({1, 2})), "[1,2]");
}

TEST(NxConfigValueTest, AValueThatDoesNotParseIsAFormatErrorNamingTheKey) {
  EXPECT_THROW(NxConfigInt("banner_refresh_time", json("abc")), NxConfigFormatError);
  EXPECT_THROW(NxConfigInt("banner_refresh_time", json(15.5)), NxConfigFormatError);
  EXPECT_THROW(NxConfigInt("banner_refresh_time", json(true)), NxConfigFormatError);
  // 99999999999 is above 2147483647, the top of a 32-bit int, so it is reported and not wrapped.
  EXPECT_THROW(NxConfigInt("banner_refresh_time", json("99999999999")), NxConfigFormatError);
  EXPECT_THROW(NxConfigFloat("first_show_ad_time", json("")), NxConfigFormatError);
  EXPECT_THROW(NxConfigBool("is_privacy", json(1)), NxConfigFormatError);
  try {
    NxConfigBool("is_privacy", json("yes"));
    FAIL();
  } catch (const NxConfigFormatError& e) {
    EXPECT_STREQ(e.what(), "config key \"is_privacy\": 'yes' is not true or false");
  }
}

}  // namespace
