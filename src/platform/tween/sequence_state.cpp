#include "platform/tween/sequence_state.h"

#include <algorithm>

#include "platform/core/log.h"

namespace rb::tween {

bool SequenceState::IsSelfOrAncestor(const TweenState* tween) const {
  for (const TweenState* s = this; s; s = s->parent()) {
    if (s == tween) return true;
  }
  return false;
}

void SequenceState::Add(const std::shared_ptr<TweenState>& tween, double seconds) {
  if (!tween || tween->killed() || tween->ran() || tween->parent() || IsSelfOrAncestor(tween.get())) {
    log::Warning("tween: a sequence takes only new tweens that are in no sequence; this one is left out");
    return;
  }
  if (tween->loops < 0) {
    log::Warning("tween: endless loops inside a sequence play once");
    tween->loops = 1;
  }
  double at = std::max(0.0, seconds + tween->delay);
  tween->delay = 0;
  tween->SetParent(this);
  lastStart_ = at;
  Insert({at, tween, {}, started()});
}

void SequenceState::AddCallback(std::function<void()> callback, double seconds) {
  Insert({std::max(0.0, seconds), nullptr, std::move(callback), started()});
}

void SequenceState::Insert(Item item) {
  if (playing_) {
    added_.push_back(std::move(item));
    return;
  }
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](double s, const Item& i) { return s < i.start; });
  items_.insert(at, std::move(item));
}

double SequenceState::Length() const {
  double length = minLength_;
  for (auto* list : {&items_, &added_}) {
    for (const Item& i : *list) {
      length = std::max(length, i.start + (i.tween ? i.tween->FullDuration() : 0.0));
    }
  }
  return length;
}

void SequenceState::Move(double from, double to, bool fresh, bool callbacks) {
  playing_ = true;
  double length = Length();
  auto [fromLoop, fromTime] = fresh ? std::pair<int, double>{0, 0.0} : Split(from);
  auto [toLoop, toTime] = Split(to);
  // Crossing into another loop: restart loops put the nested tweens back to the loop's
  // start (or, going backwards, on to its end) and play what is at that point again;
  // yoyo loops simply turn round. Incremental loops restart: nested tweens of one value
  // would not add up.
  bool resets = loopType != LoopType::Yoyo;
  if (to >= from) {
    for (int loop = fromLoop; loop <= toLoop && !killed(); ++loop) {
      bool entering = loop > fromLoop;
      if (entering && resets) ResetItems(false);
      PlayCycle(loop, entering ? 0 : fromTime, loop == toLoop ? toTime : length, fresh || (entering && resets),
                callbacks);
    }
  } else {
    for (int loop = fromLoop; loop >= toLoop && !killed(); --loop) {
      bool entering = loop < fromLoop;
      if (entering && resets) ResetItems(true);
      PlayCycle(loop, entering ? length : fromTime, loop == toLoop ? toTime : 0, entering && resets, callbacks);
    }
  }
  playing_ = false;
  for (Item& item : added_) Insert(std::move(item));
  added_.clear();
}

void SequenceState::PlayCycle(int loop, double from, double to, bool inclusive, bool callbacks) {
  double length = Length();
  if (Backwards(loop)) {
    from = length - from;
    to = length - to;
  }
  if (ease != Ease::Linear && length > 0) {
    from = length * EaseValue(ease, static_cast<float>(from / length), easeShape);
    to = length * EaseValue(ease, static_cast<float>(to / length), easeShape);
  }
  PlayItems(from, to, inclusive, callbacks);
}

// One step per event (a start, an end, a callback) on the way, so that callbacks and
// completions fire in timeline order however long the frame.
void SequenceState::PlayItems(double x, double y, bool inclusive, bool callbacks) {
  bool forward = x <= y;
  while (!killed()) {
    double stop = y;  // the nearest event strictly between x and y
    auto nearer = [&](double t) {
      if (forward ? t > x && t < stop : t < x && t > stop) stop = t;
    };
    for (const Item& item : items_) {
      nearer(item.start);
      if (item.tween) nearer(item.start + item.tween->FullDuration());
    }
    PlayStep(x, stop, inclusive, callbacks);
    if (stop == y) return;
    x = stop;
    inclusive = false;
  }
}

// `inclusive`: items exactly at x were not played yet (the loop just began).
void SequenceState::PlayStep(double x, double y, bool inclusive, bool callbacks) {
  auto play = [&](Item& item, bool forward) {
    bool atX = inclusive || item.late;
    item.late = false;
    if (item.tween) {
      double end = item.start + item.tween->FullDuration();
      bool reached = forward ? item.start <= y && (end > x || (end == x && atX))
                             : end >= y && (item.start < x || (item.start == x && atX));
      if (reached) item.tween->Goto(y - item.start, callbacks);
    } else if (callbacks && item.callback) {
      bool passed = forward ? item.start <= y && (item.start > x || (item.start == x && atX))
                            : item.start >= y && (item.start < x || (item.start == x && atX));
      if (passed) Call(item.callback, "sequence callback");
    }
  };
  if (x <= y) {
    for (size_t i = 0; i < items_.size() && items_[i].start <= y && !killed(); ++i) play(items_[i], true);
  } else {
    for (size_t i = items_.size(); i-- > 0 && !killed();) play(items_[i], false);
  }
}

void SequenceState::ResetItems(bool toEnd) {
  if (toEnd) {
    for (Item& item : items_) {
      if (item.tween) item.tween->Goto(item.tween->FullDuration(), false);
    }
  } else {
    // Backwards, so that the earliest tween of a value leaves its start value last.
    for (size_t i = items_.size(); i-- > 0;) {
      Item& item = items_[i];
      if (item.tween && item.tween->started()) item.tween->Goto(0, false);
    }
  }
}

void SequenceState::OnKilled(bool quietly) {
  for (auto* list : {&items_, &added_}) {
    for (Item& item : *list) {
      if (item.tween) item.tween->Kill(quietly);
    }
  }
}

}  // namespace rb::tween
