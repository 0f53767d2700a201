// An exclusive lock on a data folder, held through a lock file, so that two
// processes never write the same store. The kernel drops the lock when the process
// ends in any way, a crash included.
#pragma once

#include <string>

namespace rb::prefs {

class DirLock {
 public:
  // Takes the lock on `dir` (which must exist); throws StoreError("another rollingball
  // process is using <dir>") when another process holds it.
  explicit DirLock(const std::string& dir);
  ~DirLock();
  DirLock(const DirLock&) = delete;
  DirLock& operator=(const DirLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace rb::prefs
