// What a screen gets back from a rewarded video: `onSuccess` when the reward is earned,
// `onFail(message)` otherwise (the message is meant for the player). At most one of
// the two is called per video, once.
#pragma once

#include <functional>
#include <string>

struct RewardVideoCallBack {
  std::function<void()> onSuccess;
  std::function<void(const std::string& message)> onFail;
};
