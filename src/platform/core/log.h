// Log lines of the whole process: info, warning and error, to stderr and to the
// optional log file (UTF-8, one line each). Listeners see every line; the automation
// script's "wait_log" step and the tests use them.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace rb {

enum class LogLevel { Info, Warning, Error };

namespace log {

// Writes one line at the level. Never throws.
void Write(LogLevel level, std::string_view text);

inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

// Concatenates any streamable values: log::Infof("level ", n, " loaded").
template <class... Args>
std::string Cat(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}
template <class... Args> void Infof(const Args&... a) { Info(Cat(a...)); }
template <class... Args> void Warningf(const Args&... a) { Warning(Cat(a...)); }
template <class... Args> void Errorf(const Args&... a) { Error(Cat(a...)); }

// Also writes every line to the file (appending). Returns false when it cannot be opened.
bool OpenFile(const std::string& path);
void CloseFile();

// Lines below this level are not written to stderr (they still reach file and listeners).
void SetStderrLevel(LogLevel level);

using Listener = std::function<void(LogLevel, std::string_view)>;
// Returns an id for RemoveListener.
int AddListener(Listener listener);
void RemoveListener(int id);

}  // namespace log
}  // namespace rb
