/*
 * Asks for a library that does not exist and expects a null handle and an error starting with its
 * name.
 */
#include "platform/web/curl_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::StartsWith;

TEST(CurlLibraryTest, AMissingLibraryGivesAnErrorNamingIt) {
  rb::web::curl::Loaded loaded = rb::web::curl::Load("libcurl-absent.so.4");
  EXPECT_EQ(loaded.library, nullptr);
  EXPECT_THAT(loaded.error, StartsWith("libcurl-absent.so.4 cannot be loaded ("));
}

}  // namespace
