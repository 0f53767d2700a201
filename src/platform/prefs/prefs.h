// The persistent key-value store: integer, float and text values by key in
// <data-dir>/prefs.db (SQLite, one table prefs(key, type, value)).
//
// Every write is its own durable transaction, so a crash at any moment leaves the
// last committed value readable. The store opens on first use; one process at a time
// may use a data folder. Reading a key that holds a value of another type gives the
// caller's default, as if the key were absent. Main thread only.
#pragma once

#include <stdexcept>
#include <string>

namespace rb::prefs {

// The store cannot be opened, read or written: the folder is in use by another
// process, the disk fails, ... The message says what and where.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0.0f);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

// Copies the value under `key`, whatever its type, to a new key
// "<key>.corrupt-<yyyymmdd>-<hhmmss>" (with "-2", "-3", ... when that is taken) and
// returns the new key; nothing is overwritten.
std::string CopyAside(const std::string& key);

// Whether the key holds a value of any type.
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
// Writes are durable already; this folds the write-ahead log into the database file.
void Flush();

// The whole store as one JSON object, keys in order: {"Coin":3,"name":"x"}.
std::string DumpJson();

// Opens the store of rb::paths::DataDir() now (it otherwise opens on first use), so
// that a folder in use by another process is reported at start-up.
void Open();
// Closes the store and releases the folder; the next use opens it again (tests
// switch data folders this way).
void Close();

}  // namespace rb::prefs
