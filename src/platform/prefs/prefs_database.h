// The SQLite side of the store: one database file with the table
// prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value), type one of
// 'int', 'float', 'string'. Every statement is prepared once with bound parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace rb::prefs {

// A prepared statement, finalised with its owner.
class Statement {
 public:
  // `where` begins the error message (the database's path).
  Statement(sqlite3* db, const char* sql, const std::string& where);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

class PrefsDatabase {
 public:
  // Opens or creates the file. A file that is not a readable database is never
  // overwritten: it is moved aside to "<path>.corrupt-<date>-<time>" (with its log
  // files), an error is logged and an empty store starts. Other failures throw.
  explicit PrefsDatabase(std::string path);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // The value under `key` when it is of that type.
  std::optional<std::int64_t> ReadInt(const std::string& key);
  std::optional<double> ReadFloat(const std::string& key);
  std::optional<std::string> ReadString(const std::string& key);

  void WriteInt(const std::string& key, std::int64_t value);
  void WriteFloat(const std::string& key, double value);
  void WriteString(const std::string& key, const std::string& value);

  // See prefs::CopyAside.
  std::string CopyAside(const std::string& key);
  bool Has(const std::string& key);
  void Delete(const std::string& key);
  void DeleteAll();
  void Checkpoint();
  std::string DumpJson();

 private:
  struct Statements;
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  void Open();
  // The statements of the open connection, opening it first when there is none.
  Statements& Stmts();
  // The same for a write: a connection SQLite opened read-only reopens once the file
  // may be written.
  Statements& WritableStmts();
  void Reopen();
  // Steps a statement whose parameters are bound; true while it yields a row.
  bool Step(sqlite3_stmt* stmt, const std::string& what);
  // Stores `key` with the type and the value bound by `bind` as parameter 3.
  template <class Bind>
  void Write(const std::string& key, const char* type, Bind bind);
  // Calls `read` with the selected row when `key` holds a value of `type`.
  template <class T, class Reader>
  std::optional<T> Read(const std::string& key, const char* type, Reader read);

  std::string path_;
  std::unique_ptr<sqlite3, Closer> db_;
  std::unique_ptr<Statements> statements_;  // finalised before the connection closes
};

}  // namespace rb::prefs
