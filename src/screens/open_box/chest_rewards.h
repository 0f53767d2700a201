// What the nine key chests hold: coins, 10 to 290 in steps of ten, and, while the
// player does not own it yet, the chest-prize ball in one of them. Rolled once for
// each visit of the chest screen.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

inline constexpr int kChests = 9;
// awardballIndex when no chest holds the ball.
inline constexpr int kNoPrizeChest = -999;
// The ball table's unlock type of balls that only come from chests.
inline constexpr int kChestUnlockType = 3;
// Amounts from here up are drawn in red.
inline constexpr int kBigChestCoins = 200;

struct ChestRewards {
  int prizeChest = kNoPrizeChest;    // awardballIndex
  std::array<int, kChests> coins{};  // awardArr; 0 in the prize chest
};

// The chest-prize ball's row: the last row of the ball table whose unlock type is 3;
// none when the table has no such row.
template <class BallTable>
std::optional<std::size_t> ChestPrizeRow(const BallTable& table) {
  std::optional<std::size_t> row;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i]->unlock_type == kChestUnlockType) row = i;
  }
  return row;
}

// With the ball owned (or no chest ball in the table) all nine chests hold coins;
// otherwise one chest, drawn uniformly and logged, holds the ball instead.
ChestRewards RollChests(bool withPrizeBall);
