/*
 * Compares two in-place sorts with std::sort over arrays that include empty, single, repeated,
 * sorted and reversed input, then checks the index range of the quick sort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "services/common/common_tessel.h"

namespace {

const std::vector<std::vector<int>> kArrays = {
    {}, {7}, {3, 1, 2}, {5, 5, 1, 5}, {-1, 3, -7, 0, 3}, {1, 2, 3, 4, 5}, {9, 8, 7, 6, 5, 4},
    {2, 1, 2, 1, 2, 1, 0},
};

std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(TesselSorts, BothSortWholeArraysAscending) {
  for (const auto& input : kArrays) {
    std::vector<int> popped = input, quick = input;
    EXPECT_EQ(&Common_Tessel::PopSort(popped), &popped);
    EXPECT_EQ(popped, Sorted(input));
    // The pair -1, -1 stands for the whole array, and works for the empty one too.
    Common_Tessel::QiuckSort(quick, -1, -1);
    EXPECT_EQ(quick, Sorted(input));
  }
}

TEST(TesselSorts, QuickSortKeepsToItsRange) {
  std::vector<int> v = {9, 8, 7, 6, 5};
  Common_Tessel::QiuckSort(v, 1, 3);
  // Both bounds are inclusive: 8, 7, 6 at indices 1 to 3 become 6, 7, 8, while 9 and 5 stay.
  EXPECT_EQ(v, (std::vector<int>{9, 6, 7, 8, 5}));
  Common_Tessel::QiuckSort(v, 3, 3);
  Common_Tessel::QiuckSort(v, 4, 2);
  EXPECT_EQ(v, (std::vector<int>{9, 6, 7, 8, 5}));
  // The last index is 4, so 5 is refused before anything moves.
  EXPECT_THROW(Common_Tessel::QiuckSort(v, 0, 5), std::out_of_range);
  EXPECT_THROW(Common_Tessel::QiuckSort(v, -2, 3), std::out_of_range);
  EXPECT_EQ(v, (std::vector<int>{9, 6, 7, 8, 5}));
}

}  // namespace
