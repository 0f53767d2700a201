/*
 * Checks how functions are looked up in a shared library at run time and how failures are
 * reported, using the C library of Linux as the real one.
 */
#include "platform/core/shared_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using ::testing::HasSubstr;

TEST(SharedLibraryTest, ResolvesTheFunctionsOfALibrary) {
  rb::SharedLibrary so("libc.so.6");
  decltype(&std::strlen) length = nullptr;
  so.Resolve(length, "strlen");
  EXPECT_EQ(so.error(), "");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("rolling"), 7u);
}

TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsNamedInTheError) {
  const struct {
    const char* soname;
    const char* symbol;
    const char* error;
  } cases[] = {
      {"librb-absent.so.1", "strlen", "librb-absent.so.1 cannot be loaded (librb-absent.so.1: cannot open"},
      {"libc.so.6", "rb_absent_function", "libc.so.6 has no rb_absent_function"},
  };
  for (const auto& c : cases) {
    rb::SharedLibrary so(c.soname);
    // Both start non-null, so a null afterwards shows that Resolve cleared the pointer.
    decltype(&std::strlen) first = &std::strlen, second = &std::strlen;
    so.Resolve(first, c.symbol);
    // For libc.so.6 this lookup follows a failed one, and the earlier error must still be there.
    so.Resolve(second, "strlen");
    EXPECT_THAT(so.error(), HasSubstr(c.error)) << c.soname;
    EXPECT_EQ(first, nullptr) << c.soname;
  }
}

}  // namespace
