#include "sdk/timer/nx_timer.h"

#include <algorithm>
#include <exception>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(NxTimer);

int NxTimer::SetInterval(float interval, TimerCallback func, int times) {
  int tag = ++_tagCount;
  _components.push_back({tag, 0, interval, times, std::move(func)});
  if (!_inited) Init();
  return tag;
}

int NxTimer::SetTimeout(float delay, TimerCallback func) { return SetInterval(delay, std::move(func), 1); }

void NxTimer::CallerLate(float delay, TimerCallback func) {
  if (std::ranges::find(lateChannel, func) != lateChannel.end()) return;
  lateChannel.push_back(func);
  SetTimeout(delay, std::move(func));
}

const TimerComponent* NxTimer::GetTimer(int tag) {
  auto it = std::ranges::find(_components, tag, &TimerComponent::tag);
  return it == _components.end() ? nullptr : &*it;
}

void NxTimer::ClearTimer(int tag) {
  auto it = std::ranges::find(_components, tag, &TimerComponent::tag);
  if (it != _components.end()) RemoveAt(it - _components.begin());
}

void NxTimer::ClearTimers() {
  _components.clear();
  lateChannel.clear();
  walk_ = 0;
}

// Kept across scene loads from the start: a scene load before its first frame would
// otherwise take the scheduler along.
void NxTimer::Init() {
  rb::GameObject* node = rb::GameObject::Create("TimerNode");
  node->AddComponent<NxTimer>();
  rb::DontDestroyOnLoad(node);
  _inited = true;
}

void NxTimer::Reset() {
  _components.clear();
  _tagCount = 1000;
  lateChannel.clear();
  _inited = false;
  walk_ = 0;
  advancedFrame_ = -1;
}

void NxTimer::Start() { loop_ = StartCoroutine(Loop()); }

// The node is gone (a world reset): the next scheduling call makes a new one.
void NxTimer::OnDestroy() { _inited = false; }

void NxTimer::OnApplicationPause(bool paused) {
  StopCoroutine(loop_);
  if (paused) return;
  advancedFrame_ = rb::Time::frameCount();  // the frame of the return was spent away
  loop_ = StartCoroutine(Loop());
}

// Once per frame, also when the loop was restarted within one.
rb::Routine NxTimer::Loop() {
  while (true) {
    if (rb::Time::frameCount() != advancedFrame_ && !_components.empty()) {
      advancedFrame_ = rb::Time::frameCount();
      Advance(rb::Time::deltaTime());
    }
    co_await rb::NextFrame();
  }
}

// A callback leaves lateChannel with its timer, fired or cleared, so that CallerLate
// can schedule it again.
void NxTimer::RemoveAt(std::size_t index) {
  std::erase(lateChannel, _components[index].func);
  _components.erase(_components.begin() + index);
  if (index < walk_) --walk_;
}

// The list may change under the walk: callbacks add timers (they gather this frame's
// time too) and clear them (RemoveAt keeps the walk on the next unvisited timer).
void NxTimer::Advance(float deltaTime) {
  for (walk_ = 0; walk_ < _components.size();) {
    TimerComponent& timer = _components[walk_];
    timer.tm += deltaTime;
    if (timer.tm < timer.life) {
      ++walk_;
      continue;
    }
    timer.tm -= timer.life;  // the remainder carries over: the average period stays exact
    TimerCallback func = timer.func;
    int tag = timer.tag;
    ++walk_;
    if (timer.count == 1) {
      RemoveAt(walk_ - 1);
    } else {
      --timer.count;
    }
    try {
      func();
    } catch (const std::exception& e) {
      rb::log::Error(rb::log::Cat("NxTimer: the callback of timer ", tag, " failed: ", e.what()));
    } catch (...) {
      rb::log::Error(rb::log::Cat("NxTimer: the callback of timer ", tag, " failed"));
    }
  }
}
