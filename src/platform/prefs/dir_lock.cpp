/*
 * Holds a non-blocking exclusive flock on prefs.lock for the object's lifetime, so a second holder
 * fails at once instead of waiting.
 */
#include "platform/prefs/dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/prefs/prefs.h"

namespace rb::prefs {

DirLock::DirLock(const std::string& dir) {
  const std::string path = dir + "/prefs.lock";
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) throw StoreError(path + ": cannot open lock file: " + std::strerror(errno));
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // Saved first because close() may change errno. A throwing constructor never runs its
    // destructor, hence the explicit close.
    const int error = errno;
    ::close(fd_);
    if (error == EWOULDBLOCK) throw StoreError("another rollingball process is using " + dir);
    throw StoreError(path + ": cannot lock: " + std::strerror(error));
  }
}

DirLock::~DirLock() { ::close(fd_); }

}  // namespace rb::prefs
