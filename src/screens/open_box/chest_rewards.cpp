/*
 * Rolls one visit's chest contents, picking the prize chest first so that the coin loop can pass
 * over it.
 */
#include "screens/open_box/chest_rewards.h"

#include <string>

#include "platform/core/random.h"
#include "base/debugger.h"

namespace {

constexpr int kCoinStep = 10;
constexpr int kMinSteps = 1;
constexpr int kMaxSteps = 29;

}  // namespace

ChestRewards RollChests(bool withPrizeBall) {
  ChestRewards rewards;
  if (withPrizeBall) {
    rewards.prizeChest = rb::Random::Range(0, kChests);
    Debugger::Log("当前还没获得，宝箱下标--" + std::to_string(rewards.prizeChest));
  }
  for (int chest = 0; chest < kChests; ++chest) {
    // Range leaves out its upper bound, hence the + 1: 1 to 29 steps give 10 to 290 coins.
    if (chest != rewards.prizeChest) rewards.coins[chest] = kCoinStep * rb::Random::Range(kMinSteps, kMaxSteps + 1);
  }
  return rewards;
}
