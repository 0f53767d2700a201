// Keeper of every running tween: steps them once per frame and kills them all.
// Runtime internal.
#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween_state.h"

namespace rb::tween {

class Engine {
 public:
  static Engine& Get();

  // The tween plays from the next Update on.
  void Add(std::shared_ptr<TweenState> tween) { pending_.push_back(std::move(tween)); }
  void Update(float scaled, float unscaled);
  void KillAll();
  int ActiveCount() const;

 private:
  std::vector<std::shared_ptr<TweenState>> active_;
  std::vector<std::shared_ptr<TweenState>> pending_;  // added since the last Update
  bool updating_ = false;
};

}  // namespace rb::tween
