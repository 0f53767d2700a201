#include "services/common/common_tessel.h"

#include <stdexcept>
#include <string>
#include <utility>

Common_Tessel::Common_Tessel()
    : CommonRunState(50),
      ballConfig(GameConfigDataBase_Tessel::GetConfigDatas<balls_Tessel>()),
      skyConfig(GameConfigDataBase_Tessel::GetConfigDatas<skys_Tessel>()) {}

std::vector<int>& Common_Tessel::PopSort(std::vector<int>& arr) {
  for (size_t i = 0; i < arr.size(); ++i) {
    for (size_t j = i + 1; j < arr.size(); ++j) {
      if (arr[j] < arr[i]) std::swap(arr[i], arr[j]);
    }
  }
  return arr;
}

namespace {

// Quicksort of [left, right] with the first element as pivot. The smaller side is
// sorted by recursion and the larger one by looping, so sorted input needs no deep stack.
void SortRange(std::vector<int>& array, int left, int right) {
  while (left < right) {
    int pivot = array[left];
    int i = left, j = right;
    while (i < j) {
      while (i < j && array[j] >= pivot) --j;
      array[i] = array[j];
      while (i < j && array[i] <= pivot) ++i;
      array[j] = array[i];
    }
    array[i] = pivot;
    if (i - left < right - i) {
      SortRange(array, left, i - 1);
      left = i + 1;
    } else {
      SortRange(array, i + 1, right);
      right = i - 1;
    }
  }
}

}  // namespace

void Common_Tessel::QiuckSort(std::vector<int>& array, int left, int right) {
  if (left == -1 && right == -1) {
    left = 0;
    right = static_cast<int>(array.size()) - 1;
  }
  if (left < right && (left < 0 || right >= static_cast<int>(array.size()))) {
    throw std::out_of_range("QiuckSort: range [" + std::to_string(left) + ", " + std::to_string(right) +
                            "] is outside an array of " + std::to_string(array.size()));
  }
  SortRange(array, left, right);
}
