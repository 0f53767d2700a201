// Shared game state of Tessel (which has no idle menu camera). The ball and sky-box
// tables are read once, on first access.
#pragma once

#include <memory>
#include <vector>

#include "base/singleton.h"
#include "platform/core/math.h"
#include "services/common/common_run_state.h"
#include "services/config/config_records.h"

class Common_Tessel final : public Singleton<Common_Tessel>, public CommonRunState {
 public:
  Common_Tessel();

  // The main screen has built a level since the mode was entered.
  bool isOneMain = false;
  // Camera position under its root at the start of a level.
  rb::Vec3 cameraStartPos{0, 3, -7};
  std::vector<std::shared_ptr<const balls_Tessel>> ballConfig;
  std::vector<std::shared_ptr<const skys_Tessel>> skyConfig;

  // Ascending, in place, by exchange: each later element smaller than element i is
  // swapped into i. Returns `arr`.
  static std::vector<int>& PopSort(std::vector<int>& arr);
  // Ascending, in place, by quicksort with the range's first element as pivot, over
  // [left, right]; left = right = -1 means the whole array, and left >= right sorts
  // nothing. Throws std::out_of_range for a range reaching outside the array.
  static void QiuckSort(std::vector<int>& array, int left = -1, int right = -1);
};
