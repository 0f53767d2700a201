#include "platform/tween/engine.h"

#include <algorithm>
#include <exception>

#include "platform/core/log.h"

namespace rb::tween {
namespace {

// Killed tweens and tweens that moved into a sequence leave the engine's lists.
void Sweep(std::vector<std::shared_ptr<TweenState>>& list) {
  std::erase_if(list, [](const auto& t) { return t->killed() || t->parent(); });
}

}  // namespace

Engine& Engine::Get() {
  static Engine engine;
  return engine;
}

void Engine::Update(float scaled, float unscaled) {
  if (updating_) {
    log::Warning("tween: Update called from a tween callback is ignored");
    return;
  }
  updating_ = true;
  Sweep(pending_);
  active_.insert(active_.end(), std::make_move_iterator(pending_.begin()),
                 std::make_move_iterator(pending_.end()));
  pending_.clear();
  // Tweens created by callbacks go to pending_, so active_ keeps its size here, and a
  // tween killed by a callback is only marked.
  for (size_t i = 0; i < active_.size(); ++i) {
    TweenState& t = *active_[i];
    if (t.killed() || t.parent()) continue;
    try {
      t.Advance(t.unscaled ? unscaled : scaled);
    } catch (const std::exception& e) {
      log::Errorf("tween: ", e.what(), "; the tween is killed");
      t.Kill(true);
    } catch (...) {
      log::Error("tween: unknown exception; the tween is killed");
      t.Kill(true);
    }
  }
  Sweep(active_);
  updating_ = false;
}

void Engine::KillAll() {
  // Copies: OnKill callbacks may create tweens (they start at the next Update).
  auto all = active_;
  all.insert(all.end(), pending_.begin(), pending_.end());
  for (auto& t : all) {
    if (!t->parent()) t->Kill();
  }
}

int Engine::ActiveCount() const {
  auto live = [](const auto& t) { return !t->killed() && !t->parent(); };
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), live) +
                          std::count_if(pending_.begin(), pending_.end(), live));
}

}  // namespace rb::tween
