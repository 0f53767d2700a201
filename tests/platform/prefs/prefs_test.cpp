/*
 * Checks the key-value store both through its own calls and by reading its SQLite file with a
 * separate connection. Every test gets a new data folder from the fixture, and the store opens by
 * itself on first use there. Closing it in the middle of a test therefore makes the next call read
 * from disk, which is how persistence is tested. The later tests replace the file with unreadable
 * bytes, or open the same folder from a forked process.
 */
#include "platform/prefs/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/prefs/store_test_support.h"

namespace {

using rb::test::TempDataDir;

class PrefsTest : public ::testing::Test {
 protected:
  // Built before the test body and destroyed after it, so the store is closed and pointed at an
  // empty folder for each test.
  TempDataDir dir_;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rows of the table as "key|type|storage class of value", read with a plain connection.
std::vector<std::string> TableRows(const std::string& db) {
  // Opened read-only, so looking at the file can neither create nor change it.
  sqlite3* conn = nullptr;
  EXPECT_EQ(sqlite3_open_v2(db.c_str(), &conn, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::vector<std::string> rows;
  sqlite3_exec(
      conn, "SELECT key || '|' || type || '|' || typeof(value) FROM prefs ORDER BY key",
      [](void* out, int, char** cols, char**) {
        static_cast<std::vector<std::string>*>(out)->push_back(cols[0]);
        // A nonzero result would make sqlite3_exec stop after the first row.
        return 0;
      },
      &rows, nullptr);
  sqlite3_close(conn);
  return rows;
}

TEST_F(PrefsTest, ValuesReadBackByKeyAndTypeAfterReopening) {
  const std::string injection = "x'); DROP TABLE prefs; --";
  // The explicit length keeps the zero byte and the "b" after it; a plain C string would end at
  // "a".
  const std::string withNul("a\0b", 3);
  rb::prefs::SetInt("Coin", -42);
  rb::prefs::SetFloat("volume", 0.25f);
  rb::prefs::SetString("_SaveKey", "{\"Coin\":3}");
  rb::prefs::SetString(injection, withNul);
  rb::prefs::SetString("名字", "球");
  // The reads below must now come from the file, not from anything held in memory.
  rb::prefs::Close();

  EXPECT_EQ(rb::prefs::GetInt("Coin"), -42);
  EXPECT_EQ(rb::prefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(rb::prefs::GetString("_SaveKey"), "{\"Coin\":3}");
  EXPECT_EQ(rb::prefs::GetString(injection), withNul);
  EXPECT_EQ(rb::prefs::GetString("名字"), "球");
  rb::prefs::Close();
  EXPECT_EQ(TableRows(dir_.db()),
            (std::vector<std::string>{"Coin|int|integer", "_SaveKey|string|text", "volume|float|real",
                                      injection + "|string|text", "名字|string|text"}));
}

// A value is returned only to a getter of its own type: the text "7" is not parsed as an int, nor
// is the int 7 widened to a float.
TEST_F(PrefsTest, MissingKeysAndValuesOfAnotherTypeReadAsTheDefault) {
  rb::prefs::SetString("text", "7");
  rb::prefs::SetInt("number", 7);
  EXPECT_EQ(rb::prefs::GetInt("absent"), 0);
  EXPECT_EQ(rb::prefs::GetInt("absent", 5), 5);
  EXPECT_EQ(rb::prefs::GetFloat("absent", 1.5f), 1.5f);
  EXPECT_EQ(rb::prefs::GetString("absent", "d"), "d");
  EXPECT_EQ(rb::prefs::GetInt("text", 5), 5);
  EXPECT_EQ(rb::prefs::GetFloat("number", 1.5f), 1.5f);
  EXPECT_EQ(rb::prefs::GetString("number", "d"), "d");

  // A write of another type replaces the value and its type.
  rb::prefs::SetFloat("number", 2.5f);
  EXPECT_EQ(rb::prefs::GetInt("number", 5), 5);
  EXPECT_EQ(rb::prefs::GetFloat("number"), 2.5f);
}

TEST_F(PrefsTest, HasDeleteAndDeleteAll) {
  rb::prefs::SetInt("a", 1);
  // An empty string is still a stored value, so HasKey must report it.
  rb::prefs::SetString("b", "");
  EXPECT_TRUE(rb::prefs::HasKey("a"));
  EXPECT_TRUE(rb::prefs::HasKey("b"));
  EXPECT_FALSE(rb::prefs::HasKey("c"));

  rb::prefs::DeleteKey("a");
  // Deleting a key that was never set must pass without an error or a side effect.
  rb::prefs::DeleteKey("c");
  EXPECT_FALSE(rb::prefs::HasKey("a"));
  EXPECT_TRUE(rb::prefs::HasKey("b"));

  rb::prefs::DeleteAll();
  rb::prefs::Flush();
  // Reopening shows that the deletion reached the file.
  rb::prefs::Close();
  EXPECT_FALSE(rb::prefs::HasKey("b"));
}

TEST_F(PrefsTest, TheFileIsAWriteAheadLoggedTableOfKeyTypeAndValue) {
  rb::prefs::SetInt("a", 1);
  rb::prefs::Close();
  sqlite3* conn = nullptr;
  ASSERT_EQ(sqlite3_open_v2(dir_.db().c_str(), &conn, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::vector<std::string> facts;
  auto collect = [](void* out, int n, char** cols, char**) {
    std::string row;
    // Joins the columns with "|" and writes a NULL column as the word, since building a string
    // from a null pointer is undefined.
    for (int i = 0; i < n; ++i) row += std::string(i ? "|" : "") + (cols[i] ? cols[i] : "NULL");
    static_cast<std::vector<std::string>*>(out)->push_back(row);
    return 0;
  };
  sqlite3_exec(conn, "PRAGMA journal_mode", collect, &facts, nullptr);
  sqlite3_exec(conn, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')", collect, &facts,
               nullptr);
  sqlite3_exec(conn, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", collect, &facts, nullptr);
  sqlite3_close(conn);
  // Each table_info row reads name, declared type, not-null flag, primary key flag. The value
  // column has no declared type, so SQLite keeps ints, floats and text as they were stored.
  EXPECT_EQ(facts, (std::vector<std::string>{"wal", "key|TEXT|1|1", "type|TEXT|1|0", "value||0|0", "1"}));
}

TEST_F(PrefsTest, DumpJsonHoldsTheWholeStoreAsOneObject) {
  rb::prefs::SetInt("Coin", 3);
  rb::prefs::SetFloat("volume", 0.5f);
  rb::prefs::SetString("_SaveKey", "{\"a\":\"\\u4E2D\"}");
  // The backslash sequence inside the stored text is escaped again, not decoded, so parsing the
  // dump gives back the exact string.
  EXPECT_EQ(rb::prefs::DumpJson(), R"({"Coin":3,"_SaveKey":"{\"a\":\"\\u4E2D\"}","volume":0.5})");
  rb::prefs::DeleteAll();
  EXPECT_EQ(rb::prefs::DumpJson(), "{}");
}

// Garbage, and a real store whose pages after the header were overwritten.
std::string GarbageFile(const TempDataDir&) { return "this is not an SQLite database at all"; }
// 200 values of 100 characters take 20000 bytes, so the file has plenty beyond its first 4096.
// Those stay intact, and it still begins like a proper database. Closing first gets the rows into
// the main file before it is read.
std::string DamagedStore(const TempDataDir& dir) {
  for (int i = 0; i < 200; ++i) rb::prefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
  rb::prefs::Close();
  std::string bytes = ReadFile(dir.db());
  for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
  return bytes;
}

class UnreadableFileTest : public PrefsTest,
                           public ::testing::WithParamInterface<std::string (*)(const TempDataDir&)> {};

TEST_P(UnreadableFileTest, IsMovedAsideWithAnErrorAndAnEmptyStoreStarts) {
  // The builder runs inside the test because it may use the store, which needs the fixture's
  // folder to be set.
  const std::string bytes = GetParam()(dir_);
  // SQLite could replay a leftover write-ahead log over the bytes written next and change what is
  // being tested.
  std::filesystem::remove(dir_.db() + "-wal");
  std::ofstream(dir_.db(), std::ios::binary | std::ios::trunc) << bytes;

  rb::test::LogCapture log;
  // This first access opens the store, and so it is what meets the unreadable file.
  EXPECT_FALSE(rb::prefs::HasKey("key0"));
  rb::prefs::SetInt("fresh", 1);

  std::vector<std::string> backups;
  for (auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    const std::string name = entry.path().filename().string();
    // Log files that share the backup's name are not backups themselves and must not be counted.
    const bool logFile = name.ends_with("-wal") || name.ends_with("-shm");
    if (name.starts_with("prefs.db.corrupt-") && !logFile) backups.push_back(entry.path());
  }
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(ReadFile(backups[0]), bytes);
  // One error for the whole episode: the write after the first access already works on the new
  // store.
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(log.errors()[0].starts_with("prefs: " + dir_.db() + ": ")) << log.errors()[0];
  EXPECT_NE(log.errors()[0].find("moved it to " + backups[0]), std::string::npos) << log.errors()[0];
  rb::prefs::Close();
  // Read after a reopen, so the replacement store is a real file and not just a fallback in
  // memory.
  EXPECT_EQ(rb::prefs::GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Prefs, UnreadableFileTest, ::testing::Values(&GarbageFile, &DamagedStore));

// The fork happens while the store is closed. The child then waits on one pipe until the parent
// has opened it, and sends its outcome back on the other.
TEST_F(PrefsTest, ASecondProcessOnTheSameFolderGetsAClearError) {
  int go[2], result[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(result), 0);
  const pid_t child = rb::test::ForkChild([&] {
    char byte;
    ::read(go[0], &byte, 1);
    // Sent back unless Open throws, so a child that wrongly gets in shows up in the comparison
    // below.
    std::string message = "opened";
    try {
      rb::prefs::Open();
    } catch (const rb::prefs::StoreError& e) {
      message = e.what();
    }
    ::write(result[1], message.data(), message.size());
  });
  ::close(result[1]);
  // Opens the store in the parent; only after this is the child told to try.
  rb::prefs::SetInt("mine", 1);
  ::write(go[1], "g", 1);
  std::string message;
  char buffer[256];
  // Reads until end of file, which comes once the child has exited. The parent had to close its
  // own write end first, or this loop would never finish.
  for (ssize_t n; (n = ::read(result[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(go[0]);
  ::close(go[1]);
  ::close(result[0]);

  EXPECT_EQ(message, "another rollingball process is using " + dir_.path());
  // The refused attempt must leave the parent's open store working.
  EXPECT_EQ(rb::prefs::GetInt("mine"), 1);
}

}  // namespace
