// Inside of a sequence: a timeline of nested tweens and callbacks played by one play
// head. Runtime internal.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween_state.h"

namespace rb::tween {

class SequenceState final : public TweenState {
 public:
  // A sequence's own curve maps its timeline; straight by default.
  SequenceState() { ease = Ease::Linear; }

  // Puts `tween` at `seconds` (plus its delay). Refuses, with a warning, a tween that
  // is gone, already ran, is in a sequence, or contains this one.
  void Add(const std::shared_ptr<TweenState>& tween, double seconds);
  void AddCallback(std::function<void()> callback, double seconds);
  void AddInterval(double seconds) { minLength_ = Length() + seconds; }
  // End of the timeline.
  double Length() const;
  // Where the previously added tween starts (Join puts the next one there too).
  double lastStart() const { return lastStart_; }

  double CycleDuration() const override { return Length(); }

 protected:
  void Move(double from, double to, bool fresh, bool callbacks) override;
  void OnKilled(bool quietly) override;

 private:
  struct Item {
    double start = 0;
    std::shared_ptr<TweenState> tween;  // or
    std::function<void()> callback;
    bool late = false;  // added after the sequence started: its start may be the play head
  };
  void Insert(Item item);
  void PlayCycle(int loop, double from, double to, bool inclusive, bool callbacks);
  void PlayItems(double x, double y, bool inclusive, bool callbacks);
  void PlayStep(double x, double y, bool inclusive, bool callbacks);
  // Puts every nested tween back to its start (or on to its end), without callbacks.
  void ResetItems(bool toEnd);
  bool IsSelfOrAncestor(const TweenState* tween) const;

  std::vector<Item> items_;  // by start; equal starts in the order added
  std::vector<Item> added_;  // added while playing, merged afterwards
  double minLength_ = 0;
  double lastStart_ = 0;
  bool playing_ = false;
};

}  // namespace rb::tween
