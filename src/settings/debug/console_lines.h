// The debug console's lines: the newest kMaxLines, appended from any thread.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

class ConsoleLines {
 public:
  // A phone logs every Debugger line here, one a physics step at times: the oldest go.
  static constexpr std::size_t kMaxLines = 1000;

  void push_back(std::string line);
  void clear();
  bool empty() const;
  std::size_t size() const;
  std::string front() const;  // "" when empty
  // Calls `read` with the lines, which stay locked meanwhile.
  template <class F>
  void Read(F&& read) const {
    std::lock_guard lock(mutex_);
    read(lines_);
  }
  bool operator==(const std::vector<std::string>& other) const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::string> lines_;
};
