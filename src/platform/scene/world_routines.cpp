// The routine scheduler of the world: start, resume by wait kind, stop with the owner.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/world.h"

namespace rb {

// The handle is not used further on: the child takes its owner from resumingOwner_, which is set
// only while a routine is being stepped.
std::shared_ptr<RoutineState> StartChildRoutine(std::coroutine_handle<Routine::promise_type> parent,
                                                Routine child) {
  return World::Get().StartChild(parent, std::move(child));
}

namespace {

// Runs the routine up to its next wait; returns false when it has finished.
bool Step(RoutineState& state, const Component* owner) {
  auto& promise = state.handle.promise();
  // Clears the last request, so what is read after the resume was set during this run.
  promise.wait = WaitRequest{};
  state.handle.resume();
  state.lastRunFrame = Time::frameCount();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      log::Error(log::Cat(owner ? owner->TypeName() : "?", " routine: ", e.what()));
    } catch (...) {
      log::Error(log::Cat(owner ? owner->TypeName() : "?", " routine: unknown exception"));
    }
    // A failed routine counts as finished, which also releases a parent waiting for it.
    state.done = true;
    return false;
  }
  if (state.handle.done()) {
    state.done = true;
    return false;
  }
  const WaitRequest& w = promise.wait;
  state.waitLeft = w.seconds;
  return true;
}

}  // namespace

// Runs the routine at once up to its first wait; only an unfinished one is queued. The current
// owner is saved and restored because this can be called from inside another routine's step.
std::shared_ptr<RoutineState> World::StartRoutine(Component* owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.release();
  if (!state->handle) {
    state->done = true;
    return state;
  }
  Component* saved = resumingOwner_;
  resumingOwner_ = owner;
  Step(*state, owner);
  resumingOwner_ = saved;
  if (!state->done) newRoutines_.push_back({Ref<Component>(owner), owner, state});
  return state;
}

std::shared_ptr<RoutineState> World::StartChild(std::coroutine_handle<Routine::promise_type>, Routine child) {
  return StartRoutine(resumingOwner_, std::move(child));
}

// Only sets flags. Entries are erased after a walk, so stopping from inside a running routine does
// not shift the list.
void World::StopRoutines(Component* owner) {
  for (auto* list : {&routines_, &newRoutines_}) {
    for (auto& e : *list) {
      if (e.ownerRaw == owner) e.state->stopped = true;
    }
  }
}

void World::StopRoutine(const RoutineHandle& handle) {
  if (auto state = handle.lock()) state->stopped = true;
}

bool World::Waiting(RoutineEntry& e, bool endOfFrame) {
  const WaitRequest& w = e.state->handle.promise().wait;
  // This pass skips the same-frame test below, so a routine started during an update can go on at
  // the end of that frame.
  if (endOfFrame) return w.kind != WaitKind::EndOfFrame;
  if (w.kind == WaitKind::EndOfFrame) return true;
  // Never twice in one frame, and never in the frame it was started or last ran.
  if (e.state->lastRunFrame == Time::frameCount()) return true;
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return false;
    // The starting frame does not count. A wait of 0.05 seconds with frames of 0.02 leaves 0.03,
    // 0.01 and -0.01, so it ends in the third frame after.
    case WaitKind::ScaledSeconds: e.state->waitLeft -= Time::deltaTime(); return e.state->waitLeft > 1e-6f;
    case WaitKind::RealSeconds: e.state->waitLeft -= Time::unscaledDeltaTime(); return e.state->waitLeft > 1e-6f;
    case WaitKind::Until: {
      bool ready = false;
      // A condition that throws is logged and counts as not ready, so it is asked again next
      // frame.
      Guard(e.ownerRaw, "routine condition", [&] { ready = w.until && w.until(); });
      return !ready;
    }
    case WaitKind::Routine: return w.child && !w.child->done && !w.child->stopped;
    case WaitKind::EndOfFrame: return true;
  }
  return false;
}

void World::Resume(RoutineEntry& e) {
  resumingOwner_ = e.ownerRaw;
  Step(*e.state, e.ownerRaw);
  resumingOwner_ = nullptr;
}

namespace {
// An inactive object ends its routines for good, while a disabled component does not. The handle
// is tested before it is followed.
bool Dead(const auto& e) {
  return e.state->done || e.state->stopped || !e.owner || !e.owner->gameObject()->activeInHierarchy();
}
}  // namespace

void World::RunRoutines() {
  for (auto& e : newRoutines_) routines_.push_back(std::move(e));
  newRoutines_.clear();
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto& e = routines_[i];
    // Dead comes first, so no condition is called and no time counted for a stopped routine.
    if (Dead(e) || Waiting(e, false)) continue;
    RoutineEntry copy = e;  // resuming may start routines and grow the list
    Resume(copy);
  }
  std::erase_if(routines_, [](auto& e) { return Dead(e); });
}

void World::RunEndOfFrameRoutines() {
  for (auto& e : newRoutines_) routines_.push_back(std::move(e));
  newRoutines_.clear();
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto& e = routines_[i];
    if (Dead(e) || Waiting(e, true)) continue;
    RoutineEntry copy = e;
    Resume(copy);
  }
  std::erase_if(routines_, [](auto& e) { return Dead(e); });
}

}  // namespace rb
