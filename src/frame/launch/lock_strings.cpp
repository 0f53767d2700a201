/*
 * Converts between ownership text and one flag per table row, so a string can be built or padded
 * to its table.
 */
#include "frame/launch/lock_strings.h"

#include <vector>

#include "services/save/lock_flags.h"

std::string FirstItemOwned(std::size_t tableRows) {
  std::vector<bool> flags(tableRows, false);
  // front() on an empty vector is undefined, hence the guard. Three rows give true, false, false.
  if (!flags.empty()) flags.front() = true;
  return WriteLockFlags(flags);
}

namespace {

void KeepOrBuild(std::optional<std::string>& lockArr, std::size_t tableRows) {
  lockArr = lockArr ? WriteLockFlags(ReadLockFlags(lockArr, tableRows)) : FirstItemOwned(tableRows);
}

}  // namespace

bool FillMissingLockStrings(std::optional<std::string>& ballLockArr, std::size_t ballRows,
                            std::optional<std::string>& skyBoxLockArr, std::size_t skyRows) {
  if (ballLockArr && skyBoxLockArr) return false;
  KeepOrBuild(ballLockArr, ballRows);
  KeepOrBuild(skyBoxLockArr, skyRows);
  return true;
}
