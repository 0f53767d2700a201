/*
 * Keeps typed key-value pairs in one SQLite file, through one connection and a set of statements
 * prepared when it opens. An operation fetches its statement through Stmts or WritableStmts, binds
 * and steps it, and leaves ResetOnExit to ready it for the next use. Damage found while the
 * constructor opens the file moves it aside and starts an empty store; later failures throw
 * StoreError and leave the file in place. Reopening replaces both db_ and statements_, so a
 * statement pointer must not be kept across a call that may reopen.
 */
#include "platform/prefs/prefs_database.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <unistd.h>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"

namespace rb::prefs {
namespace {

// The file is not a database we can read: it is moved aside, never overwritten.
struct Unreadable : StoreError {
  using StoreError::StoreError;
};

bool IsUnreadable(int rc) {
  // Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779,
  // and 779 & 0xff gives 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

[[noreturn]] void Fail(int rc, const std::string& text) {
  if (IsUnreadable(rc)) throw Unreadable(text);
  throw StoreError(text);
}

// Resets a statement and its bindings when the use ends, however it ends.
struct ResetOnExit {
  sqlite3_stmt* stmt;
  // A statement left on a row would keep its read transaction open and hold back checkpoints.
  // Clearing the bindings keeps one call's values out of the next.
  ~ResetOnExit() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the string may die before the step. The
  // explicit length keeps embedded zero bytes.
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  // The text is fetched before its byte count, because fetching may convert the value and change
  // its size. NULL becomes an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

std::string Timestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames the database and its log files to a free "<path>.corrupt-<time>[-n]" name
// (the log files keep their suffix, so the backup opens with them); returns it.
std::string MoveAside(const std::string& path) {
  namespace fs = std::filesystem;
  std::string backup = path + ".corrupt-" + Timestamp();
  // Stamps have a resolution of one second, so a second backup within the same second gets "-1",
  // then "-2".
  for (int n = 1; fs::exists(backup); ++n)
    backup = path + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
  // The database moves first, so if its rename fails nothing has moved. The logs must follow, or
  // they would lie beside the new database under the names it uses for its own.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code ec;
    if (!fs::exists(path + suffix, ec)) continue;
    fs::rename(path + suffix, backup + suffix, ec);
    if (ec) throw StoreError(path + suffix + ": cannot move the unreadable file aside: " + ec.message());
  }
  return backup;
}

}  // namespace

Statement::Statement(sqlite3* db, const char* sql, const std::string& where) {
  const int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  // A failed prepare leaves stmt_ null, so nothing leaks although the destructor does not run
  // after a throwing constructor.
  if (rc != SQLITE_OK) Fail(rc, where + ": \"" + sql + "\" failed: " + sqlite3_errmsg(db));
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

struct PrefsDatabase::Statements {
  Statements(sqlite3* db, const std::string& path)
      : select(db, "SELECT value FROM prefs WHERE key = ?1 AND type = ?2", path),
        upsert(db,
               "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
               "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
               path),
        has(db, "SELECT 1 FROM prefs WHERE key = ?1", path),
        copy(db, "INSERT INTO prefs(key, type, value) SELECT ?2, type, value FROM prefs WHERE key = ?1", path),
        remove(db, "DELETE FROM prefs WHERE key = ?1", path),
        removeAll(db, "DELETE FROM prefs", path),
        all(db, "SELECT key, value FROM prefs ORDER BY key", path) {}
  // If one prepare throws, the members already built are finalised as the exception leaves.
  Statement select, upsert, has, copy, remove, removeAll, all;
};

void PrefsDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

PrefsDatabase::PrefsDatabase(std::string path) : path_(std::move(path)) {
  try {
    Open();
  } catch (const Unreadable& e) {
    // The connection lets go of the files before they are renamed, statements first because they
    // belong to it.
    statements_.reset();
    db_.reset();
    const std::string backup = MoveAside(path_);
    log::Errorf("prefs: ", e.what(), "; moved it to ", backup, " and started an empty store");
    // This second attempt has no handler: if it fails too, the exception leaves the constructor.
    Open();
  }
}

PrefsDatabase::~PrefsDatabase() = default;

void PrefsDatabase::Open() {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(db);  // a failed open still returns a handle to close
  if (rc != SQLITE_OK) Fail(rc, path_ + ": cannot open: " + sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db, 1);

  // Runs one statement and returns the first column of its first row ("" if none).
  auto pragma = [this, db](const char* sql) {
    Statement stmt(db, sql, path_);
    std::string first;
    bool firstRow = true;
    int step;
    // Steps to the end even though just the first row is kept, so the statement completes and a
    // late error is still seen.
    while ((step = sqlite3_step(stmt.get())) == SQLITE_ROW) {
      if (firstRow) first = ColumnText(stmt.get(), 0);
      firstRow = false;
    }
    if (step != SQLITE_DONE) Fail(step, path_ + ": \"" + sql + "\" failed: " + sqlite3_errmsg(db));
    return first;
  };
  // A write-ahead log keeps the last committed transaction intact through a crash.
  // synchronous=FULL syncs the log at every commit: with NORMAL a power cut could
  // lose the latest commits, and the player's record is written rarely enough that
  // one sync per write is affordable.
  if (std::string mode = pragma("PRAGMA journal_mode=WAL"); mode != "wal") {
    log::Warningf("prefs: ", path_, ": the file system refused the write-ahead log, journal mode is ", mode);
  }
  pragma("PRAGMA synchronous=FULL");
  // Damage can come back as result rows instead of an error code, so the text itself is compared.
  if (std::string check = pragma("PRAGMA quick_check"); check != "ok") {
    throw Unreadable(path_ + ": damaged database: " + check);
  }
  // `value` has no declared type, so SQLite keeps integers, floats and text as they were bound;
  // DumpJson relies on this to tell them apart.
  pragma(
      "CREATE TABLE IF NOT EXISTS prefs("
      "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)");
  // Comes last because preparing needs the table to exist. A non-null statements_ therefore means
  // that Open finished.
  statements_ = std::make_unique<Statements>(db, path_);
}

PrefsDatabase::Statements& PrefsDatabase::Stmts() {
  // A reopen that failed left no connection: the next use tries again.
  if (!statements_) Reopen();
  return *statements_;
}

PrefsDatabase::Statements& PrefsDatabase::WritableStmts() {
  // SQLite opens a file it may not write read-only. Once the file may be written
  // again, the store reopens, so that a save retried then goes through.
  if (statements_ && sqlite3_db_readonly(db_.get(), "main") == 1 && ::access(path_.c_str(), W_OK) == 0) Reopen();
  return Stmts();
}

void PrefsDatabase::Reopen() {
  statements_.reset();
  db_.reset();
  try {
    Open();
  } catch (...) {
    // Open sets db_ before most of its steps can fail. Dropping the half-open connection leaves
    // statements_ null, which makes the next Stmts call try again.
    statements_.reset();
    db_.reset();
    throw;
  }
}

bool PrefsDatabase::Step(sqlite3_stmt* stmt, const std::string& what) {
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The message is read before unwinding resets the statement. Corruption met here is a plain
  // StoreError, so a file in use is not moved aside.
  throw StoreError(path_ + ": " + what + " failed: " + sqlite3_errmsg(db_.get()));
}

template <class T, class Reader>
std::optional<T> PrefsDatabase::Read(const std::string& key, const char* type, Reader read) {
  // The type is part of the query, so a key stored as "int" gives nullopt to ReadString. `read`
  // must return a copy, as the row's data is gone once `reset` runs.
  sqlite3_stmt* stmt = Stmts().select.get();
  ResetOnExit reset{stmt};
  BindText(stmt, 1, key);
  sqlite3_bind_text(stmt, 2, type, -1, SQLITE_STATIC);
  if (!Step(stmt, "reading key '" + key + "'")) return std::nullopt;
  return read(stmt);
}

std::optional<std::int64_t> PrefsDatabase::ReadInt(const std::string& key) {
  return Read<std::int64_t>(key, "int", [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0); });
}

std::optional<double> PrefsDatabase::ReadFloat(const std::string& key) {
  return Read<double>(key, "float", [](sqlite3_stmt* s) { return sqlite3_column_double(s, 0); });
}

std::optional<std::string> PrefsDatabase::ReadString(const std::string& key) {
  return Read<std::string>(key, "string", [](sqlite3_stmt* s) { return ColumnText(s, 0); });
}

template <class Bind>
void PrefsDatabase::Write(const std::string& key, const char* type, Bind bind) {
  // The upsert replaces the type along with the value: after WriteInt and then WriteString on one
  // key, ReadInt finds nothing.
  sqlite3_stmt* stmt = WritableStmts().upsert.get();
  ResetOnExit reset{stmt};
  BindText(stmt, 1, key);
  sqlite3_bind_text(stmt, 2, type, -1, SQLITE_STATIC);
  bind(stmt);
  Step(stmt, "writing key '" + key + "'");
}

void PrefsDatabase::WriteInt(const std::string& key, std::int64_t value) {
  Write(key, "int", [value](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); });
}

void PrefsDatabase::WriteFloat(const std::string& key, double value) {
  Write(key, "float", [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void PrefsDatabase::WriteString(const std::string& key, const std::string& value) {
  // Capturing by reference is enough, since Write calls the lambda before it returns.
  Write(key, "string", [&value](sqlite3_stmt* s) { BindText(s, 3, value); });
}

std::string PrefsDatabase::CopyAside(const std::string& key) {
  const std::string stamp = key + ".corrupt-" + Timestamp();
  std::string backup = stamp;
  // The first copy in a second has no number and the next gets "-2". Has ignores the type, so a
  // key of any type counts as taken.
  for (int n = 2; Has(backup); ++n) backup = stamp + "-" + std::to_string(n);
  // Fetched after the loop, because Has and WritableStmts may each reopen and free earlier
  // statements. If `key` is absent, no row is inserted and the unused name is still returned.
  sqlite3_stmt* stmt = WritableStmts().copy.get();
  ResetOnExit reset{stmt};
  BindText(stmt, 1, key);
  BindText(stmt, 2, backup);
  Step(stmt, "copying key '" + key + "' to '" + backup + "'");
  return backup;
}

bool PrefsDatabase::Has(const std::string& key) {
  sqlite3_stmt* stmt = Stmts().has.get();
  ResetOnExit reset{stmt};
  BindText(stmt, 1, key);
  return Step(stmt, "looking up key '" + key + "'");
}

void PrefsDatabase::Delete(const std::string& key) {
  sqlite3_stmt* stmt = WritableStmts().remove.get();
  ResetOnExit reset{stmt};
  BindText(stmt, 1, key);
  // Deleting a key that is not there succeeds silently.
  Step(stmt, "deleting key '" + key + "'");
}

void PrefsDatabase::DeleteAll() {
  sqlite3_stmt* stmt = WritableStmts().removeAll.get();
  ResetOnExit reset{stmt};
  Step(stmt, "deleting every key");
}

void PrefsDatabase::Checkpoint() {
  // Called for its effect: it opens the connection if there is none, so db_ is not null below.
  Stmts();
  // PASSIVE does not wait for readers or writers, so it can succeed with part of the log still to
  // be copied.
  const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK) throw StoreError(path_ + ": checkpoint failed: " + sqlite3_errmsg(db_.get()));
}

std::string PrefsDatabase::DumpJson() {
  nlohmann::json all = nlohmann::json::object();
  sqlite3_stmt* stmt = Stmts().all.get();
  ResetOnExit reset{stmt};
  while (Step(stmt, "listing the keys")) {
    // Indexing creates the entry as JSON null, which is why the SQLITE_NULL case has nothing to
    // assign. A NaN float ends up there, as SQLite stores it as NULL.
    nlohmann::json& value = all[ColumnText(stmt, 0)];
    switch (sqlite3_column_type(stmt, 1)) {
      case SQLITE_INTEGER: value = sqlite3_column_int64(stmt, 1); break;
      case SQLITE_FLOAT: value = sqlite3_column_double(stmt, 1); break;
      case SQLITE_NULL: break;
      default: value = ColumnText(stmt, 1); break;
    }
  }
  // Invalid UTF-8 in a key or value is replaced by the replacement character; the default handler
  // would throw and lose the whole dump.
  return all.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace rb::prefs
