// The SDK's stored values on a store that cannot be written: the write is logged and
// the caller (the login report, which goes on to load the configuration) goes on.
#include "sdk/core/nx_local_storage.h"

#include <gtest/gtest.h>

#include "platform/prefs/failing_disk.h"
#include "platform/prefs/store_test_support.h"

namespace {

TEST(NXLocalStorage, AWriteToAFullDiskIsLoggedAndTheCallerGoesOn) {
  rb::test::TempDataDir dir;
  rb::test::FailingDisk disk;
  NXLocalStorage::setIntItem("st_key_uid", 7);
  disk.full = true;
  rb::test::LogCapture log;
  EXPECT_NO_THROW(NXLocalStorage::setIntItem("st_key_uid", 4242));
  EXPECT_NO_THROW(NXLocalStorage::setStringItem("name", "x"));
  EXPECT_NO_THROW(NXLocalStorage::setFloatItem("f", 1.5f));
  EXPECT_EQ(log.lines.size(), 3u);
  disk.full = false;
  EXPECT_EQ(NXLocalStorage::getIntItem("st_key_uid", 0), 7);
  rb::prefs::Close();  // before the disk goes
}

}  // namespace
