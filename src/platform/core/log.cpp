/*
 * Sends each line to stderr, the open file and the listeners, through one shared state guarded by
 * a mutex. Write does its output and copies the listeners under the lock, then calls them after
 * releasing it.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace rb::log {
namespace {

struct LogState {
  std::mutex mutex;
  std::ofstream file;
  LogLevel stderrLevel = LogLevel::Info;
  std::map<int, Listener> listeners;
  int nextId = 1;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
  auto& s = State();
  std::map<int, Listener> listeners;
  {
    std::lock_guard lock(s.mutex);
    if (level >= s.stderrLevel) {
      // A string_view need not end in a zero byte, so the length is passed along.
      std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (s.file.is_open()) {
      s.file << Prefix(level) << text << '\n';
      s.file.flush();
    }
    // Because this is a copy, a listener removed by another one during the loop still gets the
    // current line.
    listeners = s.listeners;
  }
  // Listeners run outside the lock so that they may log themselves.
  for (auto& [id, listener] : listeners) {
    try {
      listener(level, text);
    } catch (...) {
    }
  }
}

bool OpenFile(const std::string& path) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Opening a stream that is already open fails, so the old file is closed first.
  s.file.close();
  s.file.open(path, std::ios::app | std::ios::binary);
  return s.file.is_open();
}

void CloseFile() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.file.close();
}

void SetStderrLevel(LogLevel level) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrLevel = level;
}

int AddListener(Listener listener) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Ids count up and are not handed out again after removal, so an old id cannot remove a newer
  // listener.
  int id = s.nextId++;
  s.listeners[id] = std::move(listener);
  return id;
}

void RemoveListener(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.listeners.erase(id);
}

}  // namespace rb::log
