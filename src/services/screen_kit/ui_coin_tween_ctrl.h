// The coin flight ("UI_CoinTween"), the shared reward animation: the coin images under
// "CoinRoot" burst out from a start point, then fly into the coin counter, clicking as
// they land. Callers hook the counter's count-up to the end of the burst and the
// credit to the last landing; the screen closes itself after that (Tessel hides it
// and sets it up again at the next flight).
#pragma once

#include <functional>

#include "platform/core/math.h"
#include "services/screens/ui_ctrl.h"

namespace rb {
class Transform;
}

template <class M>
class UI_CoinTween_CtrlT : public UI_ctrlT<M> {
 public:
  rb::Ref<rb::Transform> CoinRoot;
  int childCount = 0;
  // Coins that finished the current phase (burst, then run).
  int curIndex = 0;

  // Binds CoinRoot and counts its coins. Runs at creation; callers run it again on
  // a screen that was only re-shown.
  void init();
  // Positions are in CoinRoot's space, which is the screen's own (the layout keeps
  // CoinRoot at the screen's origin). `oneComplete` (may be empty) runs when the burst
  // is over, `onComplete` after the last landing. A layout without coins calls both
  // at once (and the screen goes), so that no grant waits for a flight that never ends.
  void coinTweenStart(rb::Vec2 startPos, rb::Vec2 endPos, std::function<void()> onComplete,
                      std::function<void()> oneComplete);

 protected:
  void Awake() override;

 private:
  void FlyToCounter(rb::Vec2 endPos, std::function<void()> onComplete);
};

class UI_CoinTween_Ctrl final : public UI_CoinTween_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_CoinTween_Ctrl)
};
class UI_CoinTween_Ctrl_Tessel final : public UI_CoinTween_CtrlT<TesselMode> {
  RB_COMPONENT(UI_CoinTween_Ctrl_Tessel)
};
// Its coins land with "score".
class UI_CoinTween_Ctrl_Water final : public UI_CoinTween_CtrlT<VozedOvudMode> {
  RB_COMPONENT(UI_CoinTween_Ctrl_Water)
};

// Shows "UI_CoinTween", runs its set-up and starts a flight, as every granting screen
// does.
template <class M>
void StartCoinFlight(rb::Vec2 startPos, rb::Vec2 endPos, std::function<void()> onComplete,
                     std::function<void()> oneComplete);

// Where a node of a screen sits in the screen's own space, as the flight takes it: its
// parent's local position plus its own (the node is at most two levels deep).
rb::Vec2 ScreenPoint(const rb::Transform& node);
