// The win screen's multiplier row: five cells x2 x3 x5 x3 x2 at local x -260 ... 260,
// and the pointer that sweeps across them 2, 3, 4, 3, 2, 1, 0, 1, 2, ...
#pragma once

#include <array>

struct CoinMultiplierRow {
  static constexpr int kCells = 5;
  static constexpr std::array<int, kCells> kMultiples{2, 3, 5, 3, 2};
  static constexpr float kCellSpacing = 130;

  static constexpr float CellX(int cell) { return cell * kCellSpacing - 2 * kCellSpacing; }
  // The pointer's next cell; the direction turns on reaching either end.
  static constexpr int Next(int cell, bool& isRight) {
    cell += isRight ? 1 : -1;
    if (cell >= kCells - 1) isRight = false;
    if (cell <= 0) isRight = true;
    return cell;
  }
};
