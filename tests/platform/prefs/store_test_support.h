// Test support for everything that keeps data in the store: a fresh data folder per
// test, and the log lines written while a test runs.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/prefs/prefs.h"

namespace rb::test {

// A new empty data folder for the test's lifetime; the store is closed on both ends
// so that it reopens in the new folder.
class TempDataDir {
 public:
  TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rb-store-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    rb::prefs::Close();
    rb::paths::SetDataDir(dir_);
  }
  ~TempDataDir() {
    rb::prefs::Close();
    rb::paths::SetDataDir("");
    std::filesystem::remove_all(dir_);
  }
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::string& path() const { return dir_; }
  std::string db() const { return dir_ + "/prefs.db"; }

 private:
  std::string dir_;
};

// Every line logged while it lives.
class LogCapture {
 public:
  LogCapture() {
    id_ = rb::log::AddListener(
        [this](LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
  }
  ~LogCapture() { rb::log::RemoveListener(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (auto& [level, text] : lines) {
      if (level == LogLevel::Error) out.push_back(text);
    }
    return out;
  }

  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  int id_ = 0;
};

// Runs `body` in a forked child, which ends with _exit (status 0, or 1 when the body
// throws) and never returns into the test runner. Fork while the store is closed:
// a child must not touch the parent's open database.
inline pid_t ForkChild(const std::function<void()>& body) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  int status = 0;
  try {
    body();
  } catch (...) {
    status = 1;
  }
  ::_exit(status);
}

}  // namespace rb::test
