// A shared library opened at run time by its ABI name, for libraries loaded on first
// use: linked normally, a library and the tree it pulls in are mapped and bound at
// every start-up, also in runs that never call it. Once opened it stays loaded until
// the process ends (function pointers taken from it may be used by statics at exit).
//
//   SharedLibrary so("libcurl.so.4");
//   so.Resolve(lib.easy_init, "curl_easy_init");
//   if (!so.error().empty()) log::Error(so.error());  // "libcurl.so.4 has no curl_easy_init"
#pragma once

#include <memory>
#include <string>

namespace rb {

class SharedLibrary {
 public:
  explicit SharedLibrary(const std::string& soname);

  // Empty while the library is open and every function asked for was found; else the
  // first failure, naming the library.
  const std::string& error() const { return error_; }

  // Points `function` at the library's `symbol`; nullptr (and error() set) when the
  // library is not open or has no such symbol.
  template <class Function>
  void Resolve(Function*& function, const char* symbol) {
    function = reinterpret_cast<Function*>(Find(symbol));
  }

 private:
  void* Find(const char* symbol);

  std::string soname_;
  void* handle_ = nullptr;
  std::string error_;
};

// A library's table of functions, or why it could not be filled.
template <class Table>
struct LoadedTable {
  std::unique_ptr<const Table> library;  // nullptr when it cannot be loaded
  std::string error;                     // why, naming the library
};

// Opens `soname` and fills a new table through `fill(so, table)` (a list of
// so.Resolve calls); the table, or the first failure.
template <class Table, class Fill>
LoadedTable<Table> LoadTable(const std::string& soname, Fill fill) {
  auto table = std::make_unique<Table>();
  SharedLibrary so(soname);
  fill(so, *table);
  if (!so.error().empty()) return {nullptr, so.error()};
  return {std::move(table), ""};
}

}  // namespace rb
