// Icons of the balls on the screens: "Icon_Ball/" + the ball-table row's name below
// the mode's image folder, and the empty spare-ball slot "Icon_Ball/NoReset".
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/config/config_records.h"

template <class M>
using BallTable = std::vector<std::shared_ptr<const typename M::BallRow>>;

template <class M>
BallTable<M> LoadBallTable() {
  return M::Config::template GetConfigDatas<typename M::BallRow>();
}

// Resource path of the icon of row `row` (the saved ballIndex); throws
// std::out_of_range naming the row when the table has none.
template <class M>
std::string BallIconPath(const BallTable<M>& table, int row) {
  if (row < 0 || row >= static_cast<int>(table.size())) {
    throw std::out_of_range("ball icon: the balls table has no row " + std::to_string(row) + " (" +
                            std::to_string(table.size()) + " rows)");
  }
  return std::string(M::kImageFolder) + "Icon_Ball/" + table[row]->name;
}

template <class M>
std::string EmptyBallSlotPath() {
  return std::string(M::kImageFolder) + "Icon_Ball/NoReset";
}
