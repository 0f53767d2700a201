// A disk that fills up on demand: an SQLite file system, installed as the default
// while it lives, that passes everything to the real one, except that while `full`
// every write, truncation and sync fails with SQLITE_FULL, as on a full disk, and
// while `readOnly` a database opens read-only, as a file without write permission
// does. Install it before the store opens (the store keeps the file system it opened
// with).
#pragma once

#include <sqlite3.h>

namespace rb::test {

class FailingDisk {
 public:
  FailingDisk() : real_(sqlite3_vfs_find(nullptr)) {
    vfs_ = *real_;
    vfs_.zName = "rb-failing-disk";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FailingDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  bool full = false;
  bool readOnly = false;

 private:
  struct File {
    sqlite3_file base;
    FailingDisk* disk;
    sqlite3_file* real;  // the real file, in the bytes after this struct
  };
  static File& Of(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
  static sqlite3_file* Real(sqlite3_file* f) { return Of(f).real; }
  static bool Full(sqlite3_file* f) { return Of(f).disk->full; }

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* disk = static_cast<FailingDisk*>(vfs->pAppData);
    File& file = Of(f);
    file.disk = disk;
    file.real = reinterpret_cast<sqlite3_file*>(&file + 1);
    file.base.pMethods = nullptr;
    if (disk->readOnly && (flags & SQLITE_OPEN_MAIN_DB)) {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = disk->real_->xOpen(disk->real_, name, file.real, flags, outFlags);
    if (file.real->pMethods) {
      disk->methods_ = *file.real->pMethods;
      disk->methods_.xClose = [](sqlite3_file* g) { return Real(g)->pMethods->xClose(Real(g)); };
      disk->methods_.xRead = [](sqlite3_file* g, void* data, int amount, sqlite3_int64 offset) {
        return Real(g)->pMethods->xRead(Real(g), data, amount, offset);
      };
      disk->methods_.xWrite = [](sqlite3_file* g, const void* data, int amount, sqlite3_int64 offset) {
        return Full(g) ? SQLITE_FULL : Real(g)->pMethods->xWrite(Real(g), data, amount, offset);
      };
      disk->methods_.xTruncate = [](sqlite3_file* g, sqlite3_int64 size) {
        return Full(g) ? SQLITE_FULL : Real(g)->pMethods->xTruncate(Real(g), size);
      };
      disk->methods_.xSync = [](sqlite3_file* g, int flags) {
        return Full(g) ? SQLITE_FULL : Real(g)->pMethods->xSync(Real(g), flags);
      };
      disk->methods_.xFileSize = [](sqlite3_file* g, sqlite3_int64* size) {
        return Real(g)->pMethods->xFileSize(Real(g), size);
      };
      disk->methods_.xLock = [](sqlite3_file* g, int lock) { return Real(g)->pMethods->xLock(Real(g), lock); };
      disk->methods_.xUnlock = [](sqlite3_file* g, int lock) { return Real(g)->pMethods->xUnlock(Real(g), lock); };
      disk->methods_.xCheckReservedLock = [](sqlite3_file* g, int* out) {
        return Real(g)->pMethods->xCheckReservedLock(Real(g), out);
      };
      disk->methods_.xFileControl = [](sqlite3_file* g, int op, void* arg) {
        return Real(g)->pMethods->xFileControl(Real(g), op, arg);
      };
      disk->methods_.xSectorSize = [](sqlite3_file* g) { return Real(g)->pMethods->xSectorSize(Real(g)); };
      disk->methods_.xDeviceCharacteristics = [](sqlite3_file* g) {
        return Real(g)->pMethods->xDeviceCharacteristics(Real(g));
      };
      disk->methods_.xShmMap = [](sqlite3_file* g, int region, int size, int extend, void volatile** out) {
        return Real(g)->pMethods->xShmMap(Real(g), region, size, extend, out);
      };
      disk->methods_.xShmLock = [](sqlite3_file* g, int offset, int n, int flags) {
        return Real(g)->pMethods->xShmLock(Real(g), offset, n, flags);
      };
      disk->methods_.xShmBarrier = [](sqlite3_file* g) { Real(g)->pMethods->xShmBarrier(Real(g)); };
      disk->methods_.xShmUnmap = [](sqlite3_file* g, int drop) { return Real(g)->pMethods->xShmUnmap(Real(g), drop); };
      // Memory-mapped reads would bypass xRead; the store does not need them.
      disk->methods_.iVersion = 2;
      file.base.pMethods = &disk->methods_;
    }
    return rc;
  }

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  sqlite3_io_methods methods_{};
};

}  // namespace rb::test
