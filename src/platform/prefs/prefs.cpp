/*
 * Forwards the key-value calls to one store per process, which the first call needing it opens and
 * Close() destroys. Reads go through Db() like writes, so even a lookup can create the folder and
 * take its lock.
 */
#include "platform/prefs/prefs.h"

#include <filesystem>
#include <memory>

#include "platform/core/paths.h"
#include "platform/prefs/dir_lock.h"
#include "platform/prefs/prefs_database.h"

namespace rb::prefs {
namespace {

// The folder lock is taken before the database opens and released after it closes.
struct OpenStore {
  explicit OpenStore(const std::string& dir) : lock(dir), db(dir + "/prefs.db") {}
  // Members are built in declaration order and destroyed in reverse, so `lock` must stay above
  // `db`.
  DirLock lock;
  PrefsDatabase db;
};

std::unique_ptr<OpenStore>& Slot() {
  static std::unique_ptr<OpenStore> store;
  return store;
}

PrefsDatabase& Db() {
  auto& store = Slot();
  if (!store) {
    const std::string& dir = paths::DataDir();
    // An existing folder sets no error here; the lock needs the folder to exist.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw StoreError(dir + ": cannot create the data folder: " + ec.message());
    // If the lock or database throws, the slot stays empty and the next call tries again.
    store = std::make_unique<OpenStore>(dir);
  }
  return store->db;
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
  return static_cast<int>(Db().ReadInt(key).value_or(fallback));
}

float GetFloat(const std::string& key, float fallback) {
  return static_cast<float>(Db().ReadFloat(key).value_or(fallback));
}

std::string GetString(const std::string& key, const std::string& fallback) {
  return Db().ReadString(key).value_or(fallback);
}

void SetInt(const std::string& key, int value) { Db().WriteInt(key, value); }
void SetFloat(const std::string& key, float value) { Db().WriteFloat(key, value); }
void SetString(const std::string& key, const std::string& value) { Db().WriteString(key, value); }

std::string CopyAside(const std::string& key) { return Db().CopyAside(key); }
bool HasKey(const std::string& key) { return Db().Has(key); }
void DeleteKey(const std::string& key) { Db().Delete(key); }
void DeleteAll() { Db().DeleteAll(); }
void Flush() { Db().Checkpoint(); }
std::string DumpJson() { return Db().DumpJson(); }

void Open() { Db(); }
// Does nothing when no store is open.
void Close() { Slot().reset(); }

}  // namespace rb::prefs
