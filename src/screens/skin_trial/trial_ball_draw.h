// Which ball the skin trial offers: one of the balls still to be bought with coins.
#pragma once

#include <optional>
#include <vector>

#include "services/screen_kit/ball_icon.h"
#include "platform/core/random.h"

// A row drawn uniformly from the rows that are priced in coins (unlock_type 0) and not
// owned; nothing when there is none. `owned` has an entry per table row.
template <class M>
std::optional<int> DrawTrialBall(const BallTable<M>& table, const std::vector<bool>& owned) {
  std::vector<int> offers;
  for (int row = 0; row < static_cast<int>(table.size()); ++row) {
    if (table[row]->unlock_type == 0 && !owned.at(row)) offers.push_back(row);
  }
  if (offers.empty()) return std::nullopt;
  return offers[rb::Random::Range(0, static_cast<int>(offers.size()))];
}
