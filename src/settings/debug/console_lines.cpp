/*
 * Keeps a bounded list of text lines behind one mutex, so that threads can append while another
 * reads.
 */
#include "settings/debug/console_lines.h"

#include <algorithm>

void ConsoleLines::push_back(std::string line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(std::move(line));
  // Each append adds one line, so one pop restores the limit: the 1001st line pushes out the
  // first.
  if (lines_.size() > kMaxLines) lines_.pop_front();
}

void ConsoleLines::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

// Must not lock here: size() takes the mutex, which is not recursive.
bool ConsoleLines::empty() const { return size() == 0; }

std::size_t ConsoleLines::size() const {
  std::lock_guard lock(mutex_);
  return lines_.size();
}

std::string ConsoleLines::front() const {
  std::lock_guard lock(mutex_);
  // Returns a copy, because a reference could dangle once the lock is released.
  return lines_.empty() ? std::string() : lines_.front();
}

bool ConsoleLines::operator==(const std::vector<std::string>& other) const {
  std::lock_guard lock(mutex_);
  return std::equal(lines_.begin(), lines_.end(), other.begin(), other.end());
}
